#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"
#include "platform/layout/document.h"

namespace Engine {
class Texture;
}

namespace Engine::Markup {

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
std::optional<Color4> parseColor(std::string_view text, const Scope& scope);

/// Reads an element's attributes as typed values. One that is absent gives nothing; one that is malformed is reported
/// too. When this is destroyed, every attribute that nobody has asked for is reported as unknown.
class Attributes {
 public:
  Attributes(const Element& element, Errors& errors);
  Attributes(const Attributes&) = delete;
  ~Attributes();

  const Attribute* take(std::string_view name);
  /// Without marking it as read.
  const Attribute* peek(std::string_view name) const { return m_element.find(name); }
  /// At the line to mend, as Errors::report does.
  void report(const Attribute& attribute, const std::string& problem) { m_errors.report(attribute, problem); }
  /// Marks all as read, for an element that has failed for another reason.
  void skipRest() { m_unread.clear(); }
  const std::vector<const Attribute*>& unread() const { return m_unread; }
  void reject(const Attribute& attribute, std::string_view expected);

  /// Reads with a function from (text, scope) to an optional value.
  template <class Parse>
  auto read(std::string_view name, std::string_view expected, Parse parse) -> decltype(parse(name, Scope())) {
    const Attribute* attribute = take(name);
    if (!attribute) return std::nullopt;
    auto value = parse(attribute->value, attribute->scope);
    if (!value) reject(*attribute, expected);
    return value;
  }

  std::string text(std::string_view name);
  std::optional<float> number(std::string_view name);
  std::optional<int> integer(std::string_view name);
  std::optional<bool> flag(std::string_view name);
  std::optional<Vec2> pair(std::string_view name, Size whole = {1, 1});
  std::optional<Size> size(std::string_view name, Size whole);
  std::optional<Color4> color(std::string_view name);
  Texture* picture(std::string_view name);

  template <class T, size_t N>
  std::optional<T> choice(std::string_view name, const Choice<T> (&choices)[N]) {
    return read(name, "a word that it knows",
                [&](std::string_view word, const Scope&) { return choose(word, choices); });
  }

 private:
  const Element& m_element;
  Errors& m_errors;
  std::vector<const Attribute*> m_unread;
};

}  // namespace Engine::Markup
