#include "framework/property/property_type_base.h"

#include "framework/io/memory_stream.h"
#include "framework/io/xml_reader.h"
#include "framework/io/xml_writer.h"

Util::String PropertyTypeBase::GetValueWithString(const Core::RefCount* object) const {
  const auto stream = IO::MemoryStream::Create();
  IO::XmlWriter writer(stream);
  if (!object || !writer.Open()) return {};
  writer.BeginNode("Field");
  WriteXML(object, writer);
  writer.EndNode();
  writer.Close();
  return stream->GetBytes();
}

void PropertyTypeBase::SetValueWithString(Core::RefCount* object, const Util::String& text) const {
  IO::XmlReader reader(IO::MemoryStream::FromBytes(text));
  if (reader.Open()) ReadXML(object, reader);
}
