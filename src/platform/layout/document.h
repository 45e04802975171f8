#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/layout/expression.h"

/// The XML of layouts and effects, from the file to a tree in which styles, templates and repeats are spelt out.
namespace Engine::Markup {

struct Place {
  std::string_view file;  ///< Stays valid for the life of the process.
  int line = 0;
};

struct Attribute {
  std::string name;
  std::string value;
  Place place;
  Scope scope;  ///< What the names in the value mean.
  /// For an attribute that a template made: where the file being read uses the template. Its file is empty otherwise.
  Place use;
  /// The value has braces filled in, as from the template's parameters.
  bool filledIn = false;

  /// Where what the value says is written, as Errors::report names it: a value that a template's parameter brings is
  /// written where the template is used.
  const Place& writtenAt() const { return !use.file.empty() && filledIn ? use : place; }
};

struct Element {
  const Attribute* find(std::string_view attribute) const;
  /// Empty when the attribute is not there.
  std::string_view text(std::string_view attribute) const;

  std::string name;
  Place place;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  /// For the element that a template made: the template's name, as the file being read uses it.
  std::string usedAs;
};

/// Logs mistakes and remembers that there were some. Reading goes on, so that an author sees all of them at once.
class Errors {
 public:
  void report(const Place& place, const std::string& problem);
  /// At the line to mend: for a value that a template fills in, the use of the template, else the attribute's own.
  /// The message names the other line.
  void report(const Attribute& attribute, const std::string& problem);
  bool any() const { return !m_reported.empty(); }

 private:
  std::vector<std::string> m_reported;
};

/// The packaged path of a file that a layout names: "shared/theme" is "ccb_data_opt/shared/theme.ccbi".
std::string layoutPath(std::string_view name);
std::string withLayoutExtension(std::string_view path);

/// A file as it is written; null, and reported, when it is missing, malformed or has another root element.
std::shared_ptr<const Element> parseFile(const std::string& path, std::string_view rootName, Errors& errors);
/// A file with its styles applied, its templates and repeats spelt out and its braces filled in.
std::optional<Element> expandFile(const std::string& path, std::string_view rootName, Errors& errors);

}  // namespace Engine::Markup
