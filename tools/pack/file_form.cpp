#include "pack/file_form.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>

#include "pack/diagnostics.h"
#include "platform/engine/declared.h"
#include "platform/host/script.h"

namespace Pack {
namespace {

int LineAt(std::string_view bytes, size_t offset) {
  return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

/// What the parser says goes on the lines of the error; of a message that quotes bytes, only what is UTF-8.
std::string FirstLineOf(const char* message) {
  std::string_view text = message ? message : "";
  text = text.substr(0, text.find('\n'));
  text = text.substr(0, Host::firstNonUtf8Byte(text).value_or(text.size()));
  return std::string(text);
}

struct XmlMistake {
  int line = 0;
  std::string message;
};

/// Keeps the first error of a parse; a conforming parser stops at it, so anything after would be a consequence.
void NoteError(void* context, xmlErrorPtr error) {
  auto* parser = static_cast<xmlParserCtxtPtr>(context);
  auto* mistake = static_cast<XmlMistake*>(parser->_private);
  if (!error || error->level < XML_ERR_ERROR || !mistake->message.empty()) return;
  mistake->line = error->line;
  mistake->message = FirstLineOf(error->message);
}

/// The first mistake of the XML, or nothing when it is well formed.
std::optional<XmlMistake> XmlMistakeIn(std::string_view bytes, const std::filesystem::path& file) {
  static std::once_flag initialised;
  std::call_once(initialised, xmlInitParser);
  const std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
  if (!parser) return XmlMistake{0, "the XML parser cannot start"};
  XmlMistake mistake;
  parser->_private = &mistake;
  parser->sax->serror = NoteError;
  // Nothing is fetched from anywhere, and the file is read as UTF-8, whatever its declaration says.
  constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC;
  const xmlDocPtr document =
      xmlCtxtReadMemory(parser.get(), bytes.data(), static_cast<int>(bytes.size()), file.c_str(), "UTF-8", kOptions);
  xmlFreeDoc(document);
  if (mistake.message.empty() && (!document || !parser->wellFormed)) mistake.message = "it is no XML";
  if (mistake.message.empty()) return std::nullopt;
  return mistake;
}

bool IsUtf8(std::string_view bytes) { return !Host::firstNonUtf8Byte(bytes); }
bool IsWellFormedXml(std::string_view bytes) { return IsUtf8(bytes) && !XmlMistakeIn(bytes, "source.xml"); }

// What holds every source, whatever reads it, for the list of rules; CheckForm says where a source breaks it.
const Engine::Declared kXmlSource{"content", "a file .xml .tmx .tsx .svg", "",
                                  Engine::Form("well-formed XML 1.0 in UTF-8, as a conforming parser reads it: no "
                                               "entity that XML lacks, no -- inside a comment",
                                               IsWellFormedXml)};
const Engine::Declared kTextSource{"content", "any other file", "", Engine::Form("a text in UTF-8", IsUtf8)};

}  // namespace

bool IsXmlSource(const std::filesystem::path& file) {
  const std::filesystem::path extension = file.extension();
  return extension == ".xml" || extension == ".tmx" || extension == ".tsx" || extension == ".svg";
}

void CheckForm(const std::filesystem::path& file, std::string_view bytes, Diagnostics& diagnostics) {
  if (const std::optional<size_t> bad = Host::firstNonUtf8Byte(bytes)) {
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(bytes[*bad]));
    diagnostics.Error({file, LineAt(bytes, *bad)},
                      std::string("the byte ") + byte + " is not UTF-8, in which every text of the content is written");
    return;
  }
  if (!IsXmlSource(file)) return;
  if (const std::optional<XmlMistake> mistake = XmlMistakeIn(bytes, file)) {
    diagnostics.Error({file, mistake->line}, "not well-formed XML: " + mistake->message);
  }
}

}  // namespace Pack
