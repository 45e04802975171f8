#include "framework/io/xml_documents.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "framework/io/stream_user.h"

namespace IO {
namespace {

/// Nothing without a stream, or when it gives less than it holds.
std::optional<std::string> ReadToEnd(const SmartPtr<Stream>& stream) {
  StreamReader reader(stream);
  if (!reader.Open()) return std::nullopt;
  std::string text = reader.ReadRest();
  if (reader.HasFailed()) return std::nullopt;
  return text;
}

/// The parser accepts the mark only as the very first bytes.
void DropByteOrderMark(std::string& text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  const size_t start = text.find_first_not_of(" \t\n\v\f\r");
  if (start != std::string::npos && text.compare(start, kMark.size(), kMark) == 0) text.erase(start, kMark.size());
}

}  // namespace

tinyxml2::XMLError LoadStream(tinyxml2::XMLDocument& document, const SmartPtr<Stream>& stream) {
  document.Clear();
  std::optional<std::string> text = ReadToEnd(stream);
  if (!text) return tinyxml2::XML_ERROR_FILE_READ_ERROR;
  DropByteOrderMark(*text);
  return document.Parse(text->data(), text->size());
}

// This library does all of its loading and saving only for C files, so it is given ones that live in memory.

bool LoadStream(TiXmlDocument& document, const SmartPtr<Stream>& stream, TiXmlEncoding encoding) {
  std::optional<std::string> text = ReadToEnd(stream);
  std::FILE* file = text ? fmemopen(text->data(), text->size(), "r") : nullptr;
  document.ClearError();
  const bool loaded = document.LoadFile(file, encoding);
  if (file) std::fclose(file);
  return loaded;
}

bool SaveStream(const TiXmlDocument& document, const SmartPtr<Stream>& stream) {
  char* text = nullptr;
  size_t size = 0;
  std::FILE* file = open_memstream(&text, &size);
  if (!file) return false;
  const bool printed = document.SaveFile(file);
  const bool whole = std::fclose(file) == 0 && printed;
  if (whole) stream->Write(text, static_cast<int>(size));
  std::free(text);
  return whole && !stream->HasFailed();
}

}  // namespace IO
