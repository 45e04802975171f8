/*
 * Reads XML elements through the declarations for one kind of file and reports what breaks them.
 * RefuseUndeclared looks for what no declaration covers, while the readers fetch one declared
 * value. Require and Number go through Take, so a rule is applied in one place, and an empty
 * optional means that there is no usable value.
 */
#include "pack/declared_xml.h"

#include <cassert>
#include <cstdlib>

namespace Pack {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

bool DeclaredXml::RefuseUndeclared(const XmlNode& element) const {
  const Engine::Declared* itself = Engine::Declared::Find(m_fileKind, element.name);
  if (!itself) {
    m_diagnostics.Error(At(element), "<" + element.name + "> is nothing that a " + m_fileKind + " holds");
    // The attributes of an unknown element are not looked at, as they would only repeat the same
    // mistake.
    return false;
  }
  bool isClean = true;
  for (const XmlNode::Attribute& attribute : element.attributes) {
    if (Engine::Declared::Find(m_fileKind, element.name, attribute.name)) continue;
    m_diagnostics.Error({m_file, attribute.line}, "<" + element.name + "> has no attribute " + attribute.name);
    isClean = false;
  }
  // Text counts as stray only beside child elements; in an element that holds nothing but text it
  // is left to Text(). Blank runs, such as indentation, are passed over.
  const bool hasElements = std::ranges::any_of(element.children, [](const XmlNode& child) { return !child.IsText(); });
  if (hasElements) {
    for (const XmlNode& child : element.children) {
      if (!child.IsText() || IsBlank(child.text)) continue;
      if (const std::optional<std::string> problem = itself->ProblemWith(child.text)) {
        m_diagnostics.Error({m_file, child.line}, "<" + element.name + "> " + *problem);
        isClean = false;
      }
    }
  }
  return isClean;
}

std::optional<std::string_view> DeclaredXml::Take(const XmlNode& element, const Engine::Declared& declared) const {
  // The caller must pair the element with a declaration of that element and kind of file.
  assert(element.name == declared.element && m_fileKind == std::string_view(declared.fileKind));
  const std::string* text = element.Find(declared.attribute);
  if (!text) return std::nullopt;
  if (const std::optional<std::string> complaint = declared.Complaint(*text)) {
    m_diagnostics.Error(At(element, declared.attribute), *complaint);
    return std::nullopt;
  }
  // The view refers to the string that Find gave and copies nothing, so it must not outlive that
  // string.
  return std::string_view(*text);
}

std::optional<std::string_view> DeclaredXml::Require(const XmlNode& element, const Engine::Declared& declared) const {
  if (!element.Find(declared.attribute)) {
    // An absent attribute has no line, so the element's is given.
    m_diagnostics.Error(At(element),
                        "<" + element.name + "> needs " + declared.attribute + "=\"\", " + declared.rule.Describe());
    return std::nullopt;
  }
  return Take(element, declared);
}

std::optional<double> DeclaredXml::Number(const XmlNode& element, const Engine::Declared& declared) const {
  assert(declared.rule.kind == Engine::Rule::Kind::Number);
  const std::optional<std::string_view> text = Take(element, declared);
  // strtod needs a terminated text, which a view does not promise; hence the copy.
  return text ? std::optional(std::strtod(std::string(*text).c_str(), nullptr)) : std::nullopt;
}

std::optional<std::string> DeclaredXml::Text(const XmlNode& element, const Engine::Declared& declared) const {
  // A declaration with an empty attribute name stands for the element's own text.
  assert(element.name == declared.element && !*declared.attribute);
  std::string text;
  for (const XmlNode& child : element.children) {
    if (!child.IsText()) {
      m_diagnostics.Error(At(child), "<" + element.name + "> holds only text, " + declared.rule.Describe());
      return std::nullopt;
    }
    text += child.text;
  }
  // The rule is applied to the joined text, so an element without children is tested as the empty
  // text.
  if (const std::optional<std::string> problem = declared.ProblemWith(text)) {
    m_diagnostics.Error(At(element), "<" + element.name + "> " + *problem);
    return std::nullopt;
  }
  return text;
}

}  // namespace Pack
