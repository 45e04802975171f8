#pragma once

#include <tinyxml2.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/declared.h"

namespace Engine {

/// A packaged XML file whose problems are logged with its name and the line.
class XmlFile {
 public:
  XmlFile(std::string_view path, std::string_view rootName);

  /// Null, after a logged error, when the file is missing or malformed or has another root.
  const tinyxml2::XMLElement* root() const { return m_root; }
  /// Logs a problem and gives false.
  bool fail(const tinyxml2::XMLElement& where, std::string_view problem) const;
  /// The same at the line of one of the element's attributes.
  bool failAt(const tinyxml2::XMLElement& where, std::string_view attribute, std::string_view problem) const;
  /// The line of an attribute, since an element may spread them over many; the element's own line for one that it
  /// lacks.
  int lineOf(const tinyxml2::XMLElement& element, std::string_view attribute) const;
  /// Logs each attribute of the element, and the element itself, that no `Declared` of the kind of file takes, at its
  /// line. False if there is one.
  bool refuseUndeclared(const tinyxml2::XMLElement& element, std::string_view fileKind) const;
  /// Logs the value of the attribute if its declaration's rule does not hold, at its line, and gives its text, or
  /// nothing when it is absent or wrong.
  std::optional<std::string_view> take(const tinyxml2::XMLElement& element, const Declared& declared) const;
  /// The path of a file that this one names relative to itself.
  std::string sibling(std::string_view relativePath) const;

 private:
  std::string m_path;
  std::string m_text;
  tinyxml2::XMLDocument m_document;
  const tinyxml2::XMLElement* m_root = nullptr;
};

/// An attribute's text; empty when it is missing.
std::string_view textAttribute(const tinyxml2::XMLElement& element, const char* name);

/// The child elements of one name, or all of them, for a range-for.
class XmlChildren {
 public:
  explicit XmlChildren(const tinyxml2::XMLElement& parent, const char* name = nullptr)
      : m_element(parent.FirstChildElement(name)), m_name(name) {}

  XmlChildren begin() const { return *this; }
  std::nullptr_t end() const { return nullptr; }
  bool operator==(std::nullptr_t) const { return !m_element; }
  void operator++() { m_element = m_element->NextSiblingElement(m_name); }
  const tinyxml2::XMLElement& operator*() const { return *m_element; }

 private:
  const tinyxml2::XMLElement* m_element;
  const char* m_name;
};

}  // namespace Engine
