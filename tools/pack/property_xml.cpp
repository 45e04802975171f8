/*
 * Carries the game's objects between XML, memory and scrambled binary through the framework's own
 * property readers and writers. ParseObject reports each problem at its line; the two binary
 * functions report nothing to diagnostics and must use the same scrambling to understand each
 * other.
 */
#include "pack/property_xml.h"

#include "framework/io/binary_reader.h"
#include "framework/io/binary_writer.h"
#include "framework/io/memory_stream.h"
#include "framework/io/xml_reader.h"
#include "framework/property/property_util.h"
#include "pack/diagnostics.h"

namespace Pack {

using Propoerty::PropertyUtil;

SmartPtr<Core::RefCount> ParseObject(std::string_view xml, const Core::Rtti& expected,
                                     const std::filesystem::path& file, Diagnostics& diagnostics) {
  const SmartPtr<Core::RefCount> object = expected.Create();
  IO::XmlReader reader(IO::MemoryStream::FromBytes(xml));
  const bool isOpen = reader.Open();
  // The root must bear the name of the expected class, since the object to fill was already
  // created from it.
  if (isOpen && reader.GetCurrentNodeName() == expected.GetName()) {
    PropertyUtil::ReadObjectFromXML(object, reader);
  } else if (isOpen) {
    reader.Reject("a <%s> belongs here", expected.GetName().AsCharPtr());
  }

  // Gathered only after the reading, so that the rejection above is among them.
  const std::vector<IO::XmlProblem> problems = reader.GetProblems();
  for (const IO::XmlProblem& problem : problems) diagnostics.Error({file, problem.line}, problem.message.Str());
  // Keeps a failed opening from passing in silence when the reader names no problem.
  if (!isOpen && problems.empty()) diagnostics.Error({file}, "the file holds no XML");
  // One problem is enough to withhold the object, so a half-read one does not reach the caller.
  return isOpen && problems.empty() ? object : nullptr;
}

std::string ToScrambledBin(const Core::RefCount& object) {
  const SmartPtr<IO::MemoryStream> stream = IO::MemoryStream::Create();
  stream->SetEncrtpyDecrypt(true);
  IO::BinaryWriter writer(stream);
  if (writer.Open()) PropertyUtil::WriteObjectToBin(&object, writer);
  return std::string(stream->GetBytes());
}

// Fills an object that the caller has made; false means that the stream did not open or the
// reading failed.
bool FromScrambledBin(std::string_view bytes, Core::RefCount& object) {
  IO::BinaryReader reader(IO::MemoryStream::FromBytes(bytes, /*scramble=*/true));
  return reader.Open() && PropertyUtil::ReadObjectFromBin(&object, reader);
}

}  // namespace Pack
