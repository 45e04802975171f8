#include "platform/engine/xml_file.h"

#include "platform/host/files.h"
#include "platform/host/log.h"

namespace Engine {

XmlFile::XmlFile(std::string_view path, std::string_view rootName) : m_path(path) {
  const std::string text = Host::readFile(path);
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

std::string XmlFile::sibling(std::string_view relativePath) const {
  if (relativePath.starts_with('/')) return std::string(relativePath);
  return Host::normalizePath(Host::directoryOf(m_path).append(relativePath));
}

std::string_view textAttribute(const tinyxml2::XMLElement& element, const char* name) {
  const char* text = element.Attribute(name);
  return text ? text : "";
}

}  // namespace Engine
