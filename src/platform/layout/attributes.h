#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/declared.h"
#include "platform/engine/geometry.h"
#include "platform/layout/document.h"

namespace Engine {
class Texture;
}

namespace Engine::Markup {

/// The kind of file whose attributes are declared here. Effects are made of the same nodes, and take them through the
/// same declarations.
inline constexpr const char* kLayoutFile = "layout";
/// A colour as parseColor reads it, the alpha last, where it becomes the opacity.
inline constexpr Rule kLayoutColour = Colour("#rgb #rrggbb #rrggbbaa");

/// The words that an attribute may hold, and what each means.
template <class T>
using Choice = std::pair<std::string_view, T>;

template <class T, size_t N>
std::optional<T> choose(std::string_view word, const Choice<T> (&choices)[N]) {
  for (const auto& [name, meaning] : choices) {
    if (name == word) return meaning;
  }
  return std::nullopt;
}

/// `whole` is what percentages are shares of.
std::optional<Vec2> parsePair(std::string_view text, const Scope& scope, Size whole = {1, 1});
/// A colour of kLayoutColour, or a constant's name for one.
std::optional<Color4> parseColor(std::string_view text, const Scope& scope);
/// What is wrong with numbers worked out of a value under the rule of its declaration; nothing when they hold.
std::optional<std::string> problemWithNumbers(const Declared& declared, std::span<const float> numbers);

/// Reads an element's attributes as typed values, each only through the declaration that carries its rule, so no
/// value is read without one. One that is absent gives nothing; one that is malformed or breaks its rule is reported
/// at its line, and gives nothing too. When this is destroyed, every attribute that nobody has asked for is reported
/// as unknown.
class Attributes {
 public:
  Attributes(const Element& element, Errors& errors);
  Attributes(const Attributes&) = delete;
  ~Attributes();

  /// The attribute that the declaration names, marked as read. A rule of the text as written (a word, a colour, a
  /// form) holds it here, after a constant's name is resolved: one that it breaks is reported, and gives nothing. A
  /// rule of numbers or of a flag holds the value that its reader works out, which takes expressions.
  const Attribute* take(const Declared& declared);
  /// For a value made of parts, such as a track's keys, which its reader holds to the rule one by one.
  const Attribute* takeParts(const Declared& declared);
  /// Without marking it as read.
  const Attribute* peek(const Declared& declared) const { return m_element.find(declared.attribute); }
  /// At the line to mend, as Errors::report does.
  void report(const Attribute& attribute, const std::string& problem) { m_errors.report(attribute, problem); }
  /// Marks all as read, for an element that has failed for another reason.
  void skipRest() { m_unread.clear(); }
  void reject(const Attribute& attribute, std::string_view expected);
  /// Reports numbers that break the declaration's rule, or its flag's; false then.
  bool holdsRule(const Attribute& attribute, const Declared& declared, std::span<const float> numbers);

  /// Reads with a function from (text, scope) to an optional value, whose rule the function applies.
  template <class Parse>
  auto read(const Declared& declared, std::string_view expected, Parse parse) -> decltype(parse("", Scope())) {
    const Attribute* attribute = take(declared);
    if (!attribute) return std::nullopt;
    auto value = parse(attribute->value, attribute->scope);
    if (!value) reject(*attribute, expected);
    return value;
  }

  std::string text(const Declared& declared);
  std::optional<float> number(const Declared& declared);
  std::optional<int> integer(const Declared& declared);
  std::optional<bool> flag(const Declared& declared);
  std::optional<Vec2> pair(const Declared& declared, Size whole = {1, 1});
  std::optional<Size> size(const Declared& declared, Size whole);
  std::optional<Color4> color(const Declared& declared);
  Texture* picture(const Declared& declared);

  template <class T, size_t N>
  std::optional<T> choice(const Declared& declared, const Choice<T> (&choices)[N]) {
    return read(declared, declared.rule.Describe(),
                [&](std::string_view word, const Scope&) { return choose(word, choices); });
  }

 private:
  const Element& m_element;
  Errors& m_errors;
  std::vector<const Attribute*> m_unread;
};

}  // namespace Engine::Markup
