/*
 * Collects elements, attributes and texts in a document in memory and prints it when closed.
 * BeginNode and EndNode move m_current down and up the tree, and the other writing calls add to
 * the element it points at. Nothing reaches the stream before Close, which also runs at
 * destruction and at the start of Open.
 */
#include "framework/io/xml_writer.h"

#include "framework/io/xml_documents.h"

namespace IO {

PUMO_REGISTER(IO::XmlWriter);

XmlWriter::XmlWriter(const SmartPtr<Stream>& stream) : StreamWriter(stream) {}
XmlWriter::~XmlWriter() { XmlWriter::Close(); }

bool XmlWriter::Open() {
  Close();
  if (!StreamWriter::Open()) return false;
  m_document = std::make_unique<TiXmlDocument>();
  m_document->InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
  return true;
}

void XmlWriter::Close() {
  // Has to come before the base class closes the stream it prints to.
  if (m_document && !SaveStream(*m_document, GetStream())) SetFailed();
  m_current = nullptr;
  m_document.reset();
  StreamWriter::Close();
}

bool XmlWriter::BeginNode(const Util::String& name) {
  TiXmlNode* parent = m_current;
  if (!parent) parent = m_document.get();
  if (!parent) return false;
  // TinyXML stores a copy of the temporary element and returns that copy, which is what m_current
  // must point at.
  m_current = parent->InsertEndChild(TiXmlElement(name.AsCharPtr()))->ToElement();
  return true;
}

void XmlWriter::EndNode() {
  if (m_current) m_current = m_current->Parent()->ToElement();
}

void XmlWriter::WriteContent(const Util::String& text) {
  if (m_current) m_current->InsertEndChild(TiXmlText(text.AsCharPtr()));
}

void XmlWriter::WriteComment(const Util::String& text) {
  if (m_current) m_current->InsertEndChild(TiXmlComment(text.AsCharPtr()));
}

void XmlWriter::SetString(const Util::String& name, const Util::String& value) {
  if (m_current) m_current->SetAttribute(name.AsCharPtr(), value.AsCharPtr());
}

}  // namespace IO
