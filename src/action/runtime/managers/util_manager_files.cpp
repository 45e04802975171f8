// The util manager's reading and writing of objects. Everything goes through memory, so a file is replaced only once
// its new content is complete.

#include <optional>
#include <string>

#include "action/runtime/managers/util_manager.h"
#include "framework/io/binary_reader.h"
#include "framework/io/binary_writer.h"
#include "framework/io/json_reader.h"
#include "framework/io/json_writer.h"
#include "framework/io/log.h"
#include "framework/io/memory_stream.h"
#include "framework/io/xml_reader.h"
#include "framework/io/xml_writer.h"
#include "framework/property/property_type_base.h"
#include "framework/property/property_util.h"
#include "platform/host/files.h"

namespace {

using Propoerty::PropertyUtil;

// Reading and writing both pass this. They have to agree, or a file that was written could not be
// read back.
constexpr bool kScrambled = true;

// The result is false without exception, so a caller can end with `done ||
// ReportFileFailure(path)`.
bool ReportFileFailure(const Util::String& path) {
  g_error("ResourceManager::%s : file open failed\n", path.AsCharPtr());
  return false;
}

bool ReportJsonFailure() {
  g_error("UtilManager::WriteJsopToString failed\n");
  return false;
}

/// What `write(Writer&)` puts out; nothing if any of it fails.
template <class Writer, class Write>
std::optional<std::string> Serialize(Write write, bool scramble = false) {
  const SmartPtr<IO::MemoryStream> stream = IO::MemoryStream::FromBytes({}, scramble);
  Writer writer(stream);
  // Stops before closing if the writer does not open or the callback gives false, so half an
  // object never gets out.
  if (!writer.Open() || !write(writer)) return std::nullopt;
  writer.Close();
  // Asked again after Close, so that a failure while finishing the output counts as well.
  if (writer.HasFailed()) return std::nullopt;
  // The stream is local, so the caller gets a string that owns its bytes.
  return std::string(stream->GetBytes());
}

// The order matters: without bytes the file is not touched at all, and only complete content
// reaches the replacement. Either failure ends in the same report.
bool Save(const Util::String& path, const std::optional<std::string>& bytes) {
  return (bytes && Host::replaceFile(path.Str(), *bytes)) || ReportFileFailure(path);
}

// The stream has to be the one under the reader, as its position shows whether everything was
// used. The caller makes the reader and keeps it, so it can still ask how the attempt ended. On
// false the object may already hold some of the values.
bool ReadWholeBin(std::string_view bytes, const IO::MemoryStream& stream, IO::BinaryReader& reader,
                  Core::RefCount* object) {
  // Fields have no names, so bytes that are left over mean that they were read out of step.
  return !bytes.empty() && reader.Open() && PropertyUtil::ReadObjectFromBin(object, reader) && stream.Eof();
}

template <class Write>
bool WriteJson(Util::String& text, Write write) {
  // The text is assigned only once the whole JSON exists, which is how a failure leaves it alone.
  const std::optional<std::string> json = Serialize<IO::JsonWriter>(write);
  if (!json) return ReportJsonFailure();
  text = *json;
  return true;
}

}  // namespace

bool UtilManager::ReadXmlFromFile(const Util::String& path, Core::RefCount* object) {
  IO::XmlReader reader(IO::MemoryStream::FromBytes(Host::readFile(path)));
  // Only a reader that does not open counts as a file failure. Once it is open, a failed read is
  // logged with the name of the node it stands on and the class that was expected.
  if (!reader.Open()) return ReportFileFailure(path);
  if (PropertyUtil::ReadObjectFromXML(object, reader)) return true;
  // The file is sound, so it is the wrong one: say so, or its author looks for a broken file.
  g_error("UtilManager::ReadXmlFromFile - %s holds a <%s>, where a <%s> belongs\n", path.AsCharPtr(),
          reader.GetCurrentNodeName().AsCharPtr(), object ? object->GetClassName().AsCharPtr() : "");
  return false;
}

bool UtilManager::WriteXmlToFile(const Util::String& path, const Core::RefCount* object) {
  const auto write = [object](IO::XmlWriter& writer) { return PropertyUtil::WriteObjectToXML(object, writer); };
  return Save(path, Serialize<IO::XmlWriter>(write));
}

bool UtilManager::ReadBinFromFile(const Util::String& path, Core::RefCount* object) {
  // A file that was cut off counts as a failure here, although the object may have been given its
  // whole entries.
  return ReadBinFromFileAsFarAsItGoes(path, object) == BinRead::Whole;
}

UtilManager::BinRead UtilManager::ReadBinFromFileAsFarAsItGoes(const Util::String& path, Core::RefCount* object) {
  const std::string bytes = Host::readFile(path);
  const SmartPtr<IO::MemoryStream> stream = IO::MemoryStream::FromBytes(bytes, kScrambled);
  IO::BinaryReader reader(stream);
  // A whole file returns at once, so the checks below run only after a failure and serve to find
  // its cause.
  if (ReadWholeBin(bytes, *stream, reader, object)) return BinRead::Whole;
  // Tells a missing file from a bad one. An empty file that exists passes this check and is logged
  // as unreadable.
  if (!Host::fileExists(path)) {
    g_error("UtilManager::ReadBinFromFile - %s file open failed\n", path.AsCharPtr());
    return BinRead::Failed;
  }
  // Not "open failed": whoever reads the log would look for a missing file, not a damaged one.
  g_error("UtilManager::ReadBinFromFile - %s could not be read\n", path.AsCharPtr());
  // The reader that made the attempt has to answer this, as it knows whether it ran out of bytes.
  return reader.ReportCutOff(path) ? BinRead::CutOff : BinRead::Failed;
}

bool UtilManager::WriteBinToFile(const Util::String& path, const Core::RefCount* object) {
  return Save(path, WriteBinToBytes(object));
}

// Applies the same scrambling and the same test for left-over bytes as the reading of a file, but
// logs nothing here. A text that was cut off gives plain false.
bool UtilManager::ReadBinFromBytes(std::string_view bytes, Core::RefCount* object) {
  const SmartPtr<IO::MemoryStream> stream = IO::MemoryStream::FromBytes(bytes, kScrambled);
  IO::BinaryReader reader(stream);
  return ReadWholeBin(bytes, *stream, reader, object);
}

// These are the very bytes that WriteBinToFile saves, so ReadBinFromBytes can take the content of
// such a file. The result is empty if the object could not be written.
std::optional<std::string> UtilManager::WriteBinToBytes(const Core::RefCount* object) {
  const auto write = [object](IO::BinaryWriter& writer) { return PropertyUtil::WriteObjectToBin(object, writer); };
  return Serialize<IO::BinaryWriter>(write, kScrambled);
}

SmartPtr<IO::JsonReader> UtilManager::ReadJson(const Util::String& text) {
  SmartPtr<IO::JsonReader> reader = IO::JsonReader::Create(IO::MemoryStream::FromBytes(text));
  // A caller that gets null need not report again, as the failure is logged below.
  if (reader->Open()) return reader;
  ReportJsonFailure();
  return nullptr;
}

bool UtilManager::ReadJsonFromString(const Util::String& text, Core::RefCount* object) {
  const SmartPtr<IO::JsonReader> reader = ReadJson(text);
  // A null reader ends the expression before the second report, so each failure is logged once.
  return reader && (PropertyUtil::ReadObjectFromJSON(object, *reader) || ReportJsonFailure());
}

bool UtilManager::WriteJsonToString(Util::String& text, const Core::RefCount* object) {
  return WriteJson(text, [object](IO::JsonWriter& writer) { return PropertyUtil::WriteObjectToJSON(object, writer); });
}

bool UtilManager::ReadJsonFromStringProp(const Util::String& text, const Util::String& name, Core::RefCount* object) {
  const SmartPtr<IO::JsonReader> reader = ReadJson(text);
  if (!reader) return false;
  // An unknown name skips the read, and the reader then has no mistyped value to complain of.
  if (const PropertyTypeBase* property = PropertyUtil::GetPropertyByName(object, name)) {
    property->ReadJSON(object, *reader, /*asRoot=*/false);
  }
  // The outcome rests on the types of the values that were met, not on whether the property was
  // found.
  return !reader->HasMistypedValue() || ReportJsonFailure();
}

bool UtilManager::WriteJsonToStringProp(Util::String& text, const Util::String& name, const Core::RefCount* object) {
  return WriteJson(text, [&](IO::JsonWriter& writer) {
    if (const PropertyTypeBase* property = PropertyUtil::GetPropertyByName(object, name)) {
      property->WriteJSON(object, writer, /*asRoot=*/false);
    }
    // An unknown name is a success as well, so the text is still replaced, by what the writer
    // gives when no property is written.
    return true;
  });
}
