#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pack {

class Diagnostics;

/// An element of an XML source that remembers its line. It is plain data, so jobs may share a tree or build their own.
struct XmlNode {
  struct Attribute {
    std::string name;
    std::string value;
    int line = 0;  ///< An element may spread its attributes over many lines.
  };

  std::string name;  ///< Empty for a run of text.
  std::vector<Attribute> attributes = {};
  std::vector<XmlNode> children = {};
  std::string text = {};
  int line = 0;

  /// The root element of a file, without comments.
  static std::optional<XmlNode> Load(const std::filesystem::path& file, Diagnostics& diagnostics);
  /// The same for a text; `file` is only named in messages.
  static std::optional<XmlNode> Parse(std::string_view xml, const std::filesystem::path& file,
                                      Diagnostics& diagnostics);

  bool IsText() const { return name.empty(); }
  /// The value of an attribute, or null.
  const std::string* Find(std::string_view attribute) const;
  /// The line of an attribute, or the element's own if it has none of that name.
  int LineOf(std::string_view attribute) const;
  /// The value of an attribute, or the empty text.
  std::string_view Get(std::string_view attribute) const;
  /// The first child element of that name, or null.
  const XmlNode* Child(std::string_view childName) const;
};

/// The text as it must be written inside an element or a double-quoted attribute.
std::string EscapeXml(std::string_view text);

}  // namespace Pack
