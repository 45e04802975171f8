#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "pack/diagnostics.h"
#include "pack/xml_node.h"
#include "platform/engine/declared.h"

namespace Pack {

/// Reads the elements of one XML source through their declarations (`Engine::Declared`), so that a value that breaks
/// its rule, and whatever no declaration takes, is reported at its own line.
class DeclaredXml {
 public:
  DeclaredXml(const char* fileKind, std::filesystem::path file, Diagnostics& diagnostics)
      : m_fileKind(fileKind), m_file(std::move(file)), m_diagnostics(diagnostics) {}

  /// Reports the element, if nothing of the kind of file declares it, and each attribute of it that no declaration
  /// takes; text beside its child elements breaks the element's own rule. False if there was any of these.
  bool RefuseUndeclared(const XmlNode& element) const;
  /// The attribute's text, or nothing when it is absent or breaks the rule, which is then reported at its line.
  std::optional<std::string_view> Take(const XmlNode& element, const Engine::Declared& declared) const;
  /// The same for one that must be there.
  std::optional<std::string_view> Require(const XmlNode& element, const Engine::Declared& declared) const;
  /// An attribute whose rule is a number, as a number.
  std::optional<double> Number(const XmlNode& element, const Engine::Declared& declared) const;
  /// The element's text, its child text runs joined, held to the element's own declaration.
  std::optional<std::string> Text(const XmlNode& element, const Engine::Declared& declared) const;

  Place At(const XmlNode& element, std::string_view attribute = {}) const {
    return {m_file, attribute.empty() ? element.line : element.LineOf(attribute)};
  }
  const std::filesystem::path& File() const { return m_file; }
  Diagnostics& Mistakes() const { return m_diagnostics; }

 private:
  const char* m_fileKind;
  std::filesystem::path m_file;
  Diagnostics& m_diagnostics;
};

/// Whether a text is blank: the rule of an element that holds only other elements.
bool IsBlank(std::string_view text);

}  // namespace Pack
