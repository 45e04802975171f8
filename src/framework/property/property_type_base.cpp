/*
 * Gives the default text form of a field and puts its rules into words. The text is a small XML
 * document rooted in "Field", built and read through a memory stream by the virtual WriteXML and
 * ReadXML, so a kind that supplies those two needs no text code of its own.
 */
#include "framework/property/property_type_base.h"

#include "framework/io/memory_stream.h"
#include "framework/io/xml_reader.h"
#include "framework/io/xml_writer.h"
#include "platform/host/script.h"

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

// A field in languages counts through its reason, which SetInLanguages stores along with the flag.
bool PropertyTypeBase::HasRule() const {
  return m_range.IsBounded() || m_components.IsBounded() || m_fileKind || m_nameKind || m_freeTextReason;
}

Util::String PropertyTypeBase::DescribeRule() const {
  Util::String rule;
  const auto add = [&rule](const Util::String& part) { rule += rule.IsEmpty() ? part : "; " + part; };
  if (m_range.IsBounded()) {
    // A String field with a range of at least 0 gives "whole numbers with commas, each at least
    // 0".
    add(m_type == Util::Variant::Type::String ? "whole numbers with commas, each " + m_range.Describe()
                                              : m_range.Describe());
  }
  if (m_components.IsBounded()) add(m_components.Describe());
  if (m_fileKind) add(m_fileKind->Describe());
  if (m_nameKind) add(m_nameKind->Describe());
  if (m_isInLanguages) add(Util::String("value_N in the script of the language N: ") + Host::kScriptsOfLanguages);
  if (m_freeTextReason)
    add(Util::String(m_isInLanguages ? "anything else, since " : "anything, since ") + m_freeTextReason);
  return rule;
}
