/*
 * Loads an XML file, checks its root and reports problems at the line where they stand. The raw
 * text is kept beside the parsed document, because lineOf scans it again to place an attribute in
 * a tag that spans several lines. refuseUndeclared and take hold elements against their
 * declarations and report through failAt, which gets its line from lineOf. Elements passed in must
 * come from this object's own document, or their lines would be sought in the wrong text.
 */
#include "platform/engine/xml_file.h"

#include <cctype>

#include "platform/host/files.h"
#include "platform/host/log.h"

namespace Engine {

XmlFile::XmlFile(std::string_view path, std::string_view rootName) : m_path(path), m_text(Host::readFile(path)) {
  const std::string& text = m_text;
  if (text.empty()) {
    Host::logFileError(path, "the file is missing or empty");
  } else if (m_document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    Host::logFileError(path, std::string("malformed XML: ") + m_document.ErrorName(), m_document.ErrorLineNum());
  } else if (const tinyxml2::XMLElement* root = m_document.RootElement(); !root || root->Name() != rootName) {
    Host::logFileError(path, "expected <" + std::string(rootName) + ">", root ? root->GetLineNum() : 1);
  } else {
    m_root = root;
  }
}

bool XmlFile::fail(const tinyxml2::XMLElement& where, std::string_view problem) const {
  Host::logFileError(m_path, problem, where.GetLineNum());
  return false;
}

bool XmlFile::failAt(const tinyxml2::XMLElement& where, std::string_view attribute, std::string_view problem) const {
  Host::logFileError(m_path, problem, lineOf(where, attribute));
  return false;
}

int XmlFile::lineOf(const tinyxml2::XMLElement& element, std::string_view attribute) const {
  // From the start of the element's line, past its name, to the end of its tag, outside quotes.
  size_t at = 0;
  for (int line = 1; line < element.GetLineNum() && at != m_text.npos; ++line) at = m_text.find('\n', at) + 1;
  at = at == m_text.npos ? m_text.npos : m_text.find(std::string("<") + element.Name(), at);
  int line = element.GetLineNum();
  if (at == m_text.npos) return line;
  // The quote that opened the current value, or 0 outside one. A '>' or a name inside a value is
  // thus skipped, and an apostrophe does not end a value in double quotes.
  char quote = 0;
  for (size_t i = at; i < m_text.size(); ++i) {
    const char c = m_text[i];
    // Counted before the quote check, since values may contain newlines too.
    if (c == '\n') ++line;
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      break;
    } else if (std::isspace(static_cast<unsigned char>(c)) && m_text.compare(i + 1, attribute.size(), attribute) == 0) {
      // The equals sign shows that the whole name matched: in a search for x, xy="1" has a y here
      // and is passed over.
      const size_t after = m_text.find_first_not_of(" \t\r\n", i + 1 + attribute.size());
      if (after != m_text.npos && m_text[after] == '=') return line;
    }
  }
  return element.GetLineNum();
}

bool XmlFile::refuseUndeclared(const tinyxml2::XMLElement& element, std::string_view fileKind) const {
  // An undeclared element is reported once, without a look at its attributes.
  if (!Declared::Find(fileKind, element.Name())) {
    return fail(element, std::string("<") + element.Name() + "> is nothing that a " + std::string(fileKind) + " holds");
  }
  bool isClean = true;
  for (const tinyxml2::XMLAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
    if (Declared::Find(fileKind, element.Name(), attribute->Name())) continue;
    // The loop goes on after a failure, so one pass logs each undeclared attribute.
    isClean = failAt(element, attribute->Name(),
                     std::string("<") + element.Name() + "> has no attribute " + attribute->Name());
  }
  return isClean;
}

std::optional<std::string_view> XmlFile::take(const tinyxml2::XMLElement& element, const Declared& declared) const {
  const char* text = element.Attribute(declared.attribute);
  if (!text) return std::nullopt;
  if (const std::optional<std::string> complaint = declared.Complaint(text)) {
    failAt(element, declared.attribute, *complaint);
    return std::nullopt;
  }
  // The view points into the parsed document and must not outlive it.
  return std::string_view(text);
}

std::string XmlFile::sibling(std::string_view relativePath) const {
  if (relativePath.starts_with('/')) return std::string(relativePath);
  // From "maps/a.tmx", "../tiles/b.tsx" becomes "tiles/b.tsx".
  return Host::normalizePath(Host::directoryOf(m_path).append(relativePath));
}

std::string_view textAttribute(const tinyxml2::XMLElement& element, const char* name) {
  const char* text = element.Attribute(name);
  return text ? text : "";
}

}  // namespace Engine
