/*
 * Loads an XML document into memory, lets a caller walk through it and remembers what was read.
 * Open parses the text and lets go of the stream, so later moves and reads work on the document
 * alone. MoveTo, GetContent and GetString note what they touch in m_seen, and the two Reject
 * methods note elements in m_rejected. GetProblems then walks the tree and holds it against both
 * sets. FindNode and HasAttr merely look and mark nothing, so asking whether something exists does
 * not count as reading it.
 */
#include "framework/io/xml_reader.h"

#include <algorithm>
#include <cstdarg>

#include "framework/io/log.h"
#include "framework/io/xml_documents.h"
#include "framework/math/matrix44.h"

namespace IO {
namespace {

using tinyxml2::XMLAttribute;
using tinyxml2::XMLElement;
using tinyxml2::XMLNode;

// tinyxml2 takes a null name to match any element, whereas an empty text would be compared as a
// name. The pointer is good only as long as the string lives.
const char* NameOrAny(const Util::String& name) { return name.IsEmpty() ? nullptr : name.AsCharPtr(); }

}  // namespace

PUMO_REGISTER(IO::XmlReader);

XmlReader::XmlReader(const SmartPtr<Stream>& stream) : StreamReader(stream) {}
// Defined here because the header merely declares XMLDocument, and the unique_ptr needs the full
// type to delete it.
XmlReader::~XmlReader() = default;

bool XmlReader::Open() {
  Close();
  // Cleared here and not in Close, since a failed Open closes the reader and the reasons must
  // outlast that. LoadDocument also counts on an empty list: it takes any entry for a failure.
  m_problems.clear();
  if (!StreamReader::Open()) return false;
  if (!LoadDocument()) {
    SetFailed();
    Close();
    return false;
  }
  ReleaseStream();
  return MoveTo(m_document->RootElement());
}

bool XmlReader::LoadDocument() {
  m_document = std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
  const tinyxml2::XMLError error = LoadStream(*m_document, GetStream());
  if (error == tinyxml2::XML_ERROR_FILE_READ_ERROR) {
    m_problems.push_back({0, "the file cannot be read"});
  } else if (error != tinyxml2::XML_SUCCESS) {
    m_problems.push_back({m_document->ErrorLineNum(), Util::String("not valid XML: ") + m_document->ErrorName()});
  } else if (!m_document->RootElement()) {
    // A document of nothing but comments parses without error and ends up here.
    m_problems.push_back({1, "there is no root element"});
  }
  return m_problems.empty();
}

void XmlReader::Close() {
  m_current = nullptr;
  m_document.reset();
  // Both sets hold bare addresses of nodes. Kept beyond the document, they could match unrelated
  // nodes of the next one.
  m_seen.clear();
  m_rejected.clear();
  StreamReader::Close();
}

// From <b> inside <a>, "../c" goes up to <a> and down to its first <c>. There is no going back to
// try others: "b/c" finds nothing if the first <b> has no <c>, even when a second one has.
const XMLElement* XmlReader::FindNode(const Util::String& path) const {
  const Util::Array<Util::String> steps = path.Tokenize("/");
  if (steps.IsEmpty()) return nullptr;
  const XMLNode* node = m_current;
  if (std::string_view(path).starts_with('/')) node = m_document.get();
  for (const Util::String& step : steps) {
    if (!node) break;
    if (step == "..") {
      node = node->Parent();
      // The root's parent is the document itself, so ".." from the root ends here.
      if (!node || node->ToDocument()) {
        g_error("XmlStream::FindNode(%s): path points above root node!", path.AsCharPtr());
        return nullptr;
      }
    } else if (step != ".") {
      node = node->FirstChildElement(step.AsCharPtr());
    }
  }
  return node ? node->ToElement() : nullptr;
}

void XmlReader::SetToNode(const Util::String& path) {
  if (!MoveTo(FindNode(path))) g_error("XmlReader::SetToNode(%s): node to found!", path.AsCharPtr());
}

// Leaves the position alone when given null, which is why a failed SetToFirstChild or SetToNode
// does not move the reader.
bool XmlReader::MoveTo(const XMLElement* element) {
  if (!element) return false;
  m_current = element;
  m_seen.insert(element);
  return true;
}

bool XmlReader::SetToFirstChild(const Util::String& name) {
  return m_current && MoveTo(m_current->FirstChildElement(NameOrAny(name)));
}

bool XmlReader::SetToNextChild(const Util::String& name) {
  if (m_current && MoveTo(m_current->NextSiblingElement(NameOrAny(name)))) return true;
  // Brings a finished loop back to the element it started from. Leaving the loop early skips this,
  // and the caller then has to call SetToParent.
  SetToParent();
  return false;
}

bool XmlReader::SetToParent() {
  if (!m_current) return false;
  // Above the root is the document, which is no element. Stepping out of the root therefore
  // succeeds but leaves no current element.
  if (!MoveTo(m_current->Parent()->ToElement())) m_current = nullptr;
  return true;
}

Util::String XmlReader::GetCurrentNodeName() const { return m_current ? m_current->Name() : ""; }

Util::String XmlReader::GetCurrentNodePath() const {
  Util::String path;
  for (const XMLElement* element = m_current; element; element = element->Parent()->ToElement()) {
    path = Util::String("/") + element->Name() + path;
  }
  return path;
}

// Looks at the first child alone: text that comes after a child element or a comment does not
// count.
bool XmlReader::HasContent() const { return m_current && m_current->FirstChild() && m_current->FirstChild()->ToText(); }

Util::String XmlReader::GetContent() const {
  if (!HasContent()) return {};
  m_seen.insert(m_current->FirstChild());
  return m_current->FirstChild()->Value();
}

bool XmlReader::HasAttr(const char* name) const { return m_current && m_current->FindAttribute(name); }

Util::Array<Util::String> XmlReader::GetAttrs() const {
  Util::Array<Util::String> names;
  if (!m_current) return names;
  for (const XMLAttribute* attribute = m_current->FirstAttribute(); attribute; attribute = attribute->Next()) {
    names.Append(attribute->Name());
  }
  return names;
}

Util::String XmlReader::GetString(const char* name) {
  if (const XMLAttribute* attribute = m_current ? m_current->FindAttribute(name) : nullptr) {
    m_seen.insert(attribute);
    return attribute->Value();
  }
  g_error("XmlReader: attribute '%s' doesn't exist on node '%s'!", name, GetCurrentNodeName().AsCharPtr());
  Reject("the attribute \"%s\" is missing", name);
  return {};
}

Math::matrix44 XmlReader::GetMatrix44(const char* name) { return GetString(name).AsMatrix44(); }

Math::matrix44 XmlReader::GetOptMatrix44(const char* name, const Math::matrix44& fallback) {
  return HasAttr(name) ? GetMatrix44(name) : fallback;
}

void XmlReader::Reject(const char* format, ...) {
  va_list args;
  va_start(args, format);
  RejectAt(m_current ? m_current->GetLineNum() : 0, format, args);
  va_end(args);
}

void XmlReader::RejectAttribute(const char* attribute, const char* format, ...) {
  const tinyxml2::XMLAttribute* found = m_current ? m_current->FindAttribute(attribute) : nullptr;
  va_list args;
  va_start(args, format);
  RejectAt(found ? found->GetLineNum() : m_current ? m_current->GetLineNum() : 0, format, args);
  va_end(args);
}

void XmlReader::RejectAt(int line, const char* format, va_list args) {
  // The insertion fails for an element already in the set, so later objections to it are dropped.
  // With no current element nothing is recorded.
  if (!m_current || !m_rejected.insert(m_current).second) return;
  Util::String reason;
  reason.FormatArgList(format, args);
  m_problems.push_back({line, "<" + GetCurrentNodeName() + ">: " + reason});
}

std::vector<XmlProblem> XmlReader::GetProblems() const {
  std::vector<XmlProblem> problems = m_problems;
  // The parser lets several elements stand side by side at the top, so the walk covers the root's
  // siblings too.
  for (const XMLElement* top = m_document ? m_document->RootElement() : nullptr; top; top = top->NextSiblingElement()) {
    CollectUnread(*top, problems);
  }
  // A stable sort keeps problems on the same line in the order they were found.
  std::stable_sort(problems.begin(), problems.end(), [](const auto& a, const auto& b) { return a.line < b.line; });
  return problems;
}

void XmlReader::CollectUnread(const XMLElement& element, std::vector<XmlProblem>& problems) const {
  const auto add = [&](int line, const Util::String& reason) {
    problems.push_back({line, Util::String("<") + element.Name() + ">: " + reason});
  };
  // An element with an objection is skipped with everything inside it, because its reader may have
  // given up halfway. An unread element is likewise reported once, without its contents.
  if (m_rejected.contains(&element)) return;
  if (!m_seen.contains(&element)) {
    // If just the first of two <Size> elements was read, the second is "given twice". A third
    // would follow an unread one and get the other message. With no earlier sibling the lookup is
    // for null, which is never in the set.
    const bool repeated = m_seen.contains(element.PreviousSiblingElement(element.Name()));
    add(element.GetLineNum(), repeated ? "given twice" : "no such element belongs here");
    return;
  }
  for (const XMLAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
    if (m_seen.contains(attribute)) continue;
    add(attribute->GetLineNum(), Util::String("the attribute \"") + attribute->Name() + "\" is never read");
  }
  for (const XMLNode* child = element.FirstChild(); child; child = child->NextSibling()) {
    if (child->ToElement()) CollectUnread(*child->ToElement(), problems);
    if (child->ToText() && !m_seen.contains(child)) add(child->GetLineNum(), "the text in it is never read");
  }
}

}  // namespace IO
