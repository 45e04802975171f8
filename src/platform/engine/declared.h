#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/code_line.h"

namespace Engine {

/// What a value that someone writes into one of the game's files may hold: a number with its range, a list of so many
/// numbers, a flag, a colour, one of some words, a text, or a name of a kind of thing, which the content check looks
/// up. A value that no rule fits is `Unchecked`, with the reason.
struct Rule {
  enum class Kind { Number, Numbers, Flag, Colour, Word, Text, Name, Unchecked };
  static constexpr double kNoLimit = std::numeric_limits<double>::infinity();

  Kind kind = Kind::Text;
  double lowest = -kNoLimit;
  double highest = kNoLimit;
  int count = 0;             ///< How many numbers a list holds; 0 for any number of them.
  bool whole = false;        ///< Numbers without a fraction.
  const char* meaning = "";  ///< What a number or text stands for, what a name names, or why nothing is checked.
  /// The words that a `Word` may be, or the forms that a `Colour` may be written in, separated by blanks.
  const char* words = "";
  /// For a text of some form, such as path data: whether a text has it. `meaning` then describes the form.
  bool (*fits)(std::string_view text) = nullptr;

  /// "a whole number from 0 to 1136 (points from the left)", for messages and `pumo-pack rules`.
  std::string Describe() const;
  /// What is wrong with a text as written, such as "must be at least 0"; nothing when it holds. A name is only looked
  /// at by the content check, which knows what there is.
  std::optional<std::string> ProblemWith(std::string_view text) const;
};

// The rules. A range is inclusive; `meaning` says what the value stands for.
constexpr Rule Number(double lowest, double highest = Rule::kNoLimit, const char* meaning = "") {
  return {.kind = Rule::Kind::Number, .lowest = lowest, .highest = highest, .meaning = meaning};
}
constexpr Rule WholeNumber(double lowest, double highest = Rule::kNoLimit, const char* meaning = "") {
  return {.kind = Rule::Kind::Number, .lowest = lowest, .highest = highest, .whole = true, .meaning = meaning};
}
/// `count` numbers separated by commas or blanks; a count of 0 takes any number of them.
constexpr Rule Numbers(int count, double lowest = -Rule::kNoLimit, double highest = Rule::kNoLimit,
                       const char* meaning = "") {
  return {.kind = Rule::Kind::Numbers, .lowest = lowest, .highest = highest, .count = count, .meaning = meaning};
}
/// "0" or "1", "true" or "false".
constexpr Rule Flag() { return {.kind = Rule::Kind::Flag}; }
/// A colour in hexadecimal digits, in one of the forms that its reader takes, such as "#rrggbb #aarrggbb": each a `#`
/// and a letter for each digit, `a` standing for the alpha.
constexpr Rule Colour(const char* forms, const char* meaning = "") {
  return {.kind = Rule::Kind::Colour, .meaning = meaning, .words = forms};
}
/// One of the words, separated by blanks: "left right centre".
constexpr Rule Word(const char* words) { return {.kind = Rule::Kind::Word, .words = words}; }
/// Any text, such as a caption; `meaning` says what it is.
constexpr Rule Text(const char* meaning) { return {.kind = Rule::Kind::Text, .meaning = meaning}; }
/// A text of a form that `fits` tells apart, such as path data or a pattern of beats, which `form` describes: "4
/// numbers, of which the last two are above 0".
constexpr Rule Form(const char* form, bool (*fits)(std::string_view text)) {
  return {.kind = Rule::Kind::Text, .meaning = form, .fits = fits};
}
/// A name of something that must exist, such as "a row of char.xml" or "an animation of this rig".
constexpr Rule Name(const char* names) { return {.kind = Rule::Kind::Name, .meaning = names}; }
/// For the few values that no rule fits, with the reason.
constexpr Rule Unchecked(const char* reason) { return {.kind = Rule::Kind::Unchecked, .meaning = reason}; }

/// One element, or one attribute of an element, that a reader takes from a kind of file, with the rule of its value.
/// It is declared at namespace scope beside the reader and lists itself while it exists, so `pumo-pack rules` shows
/// every one, and a reader that takes a value only through its declaration cannot read one without a rule:
///
///     const Engine::Declared kObjectWidth{"map", "object", "width", Engine::Number(0, 1 << 16, "pixels")};
///     ... kObjectWidth.ProblemWith(text)
///
/// An element itself is declared with an empty attribute. What a kind of file holds and nothing declares is refused
/// by `IsDeclared`.
class Declared {
 public:
  Declared(const char* fileKind, const char* element, const char* attribute, Rule rule, CodeLine declaredAt = {});
  Declared(const Declared&) = delete;
  Declared& operator=(const Declared&) = delete;
  ~Declared();

  std::optional<std::string> ProblemWith(std::string_view text) const { return rule.ProblemWith(text); }
  /// `name="text"` with what is wrong with it: the message of a value that breaks the rule.
  std::optional<std::string> Complaint(std::string_view text) const;

  const char* fileKind;   ///< "map", "tile set", "sound recipe", ...
  const char* element;    ///< The element's name.
  const char* attribute;  ///< Empty for the element itself.
  Rule rule;
  CodeLine declaredAt;

  /// Every declaration of all the code that is linked, in the order they were made.
  static const std::vector<const Declared*>& All();
  /// The declaration of that attribute of that element, or of the element itself for an empty attribute; null when
  /// there is none, and so the file may not hold it.
  static const Declared* Find(std::string_view fileKind, std::string_view element, std::string_view attribute = {});
};

}  // namespace Engine
