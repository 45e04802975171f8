#pragma once

#include <limits>
#include <optional>

#include "framework/util/string.h"

namespace Core {
class Rtti;
}

/// What a field may hold beyond what its type says, declared once with the field:
///
///     table.Add("CoolTime", &CmpStateSkill::CoolTime, Property::AtLeast(0));
///
/// Readers of what people write hold every value to it, and the content check holds what no reader sees, such as a
/// value that a skill row gives by the field's name.
namespace Property {

/// The numbers that an int or float field, or each element of a list or fixed array of them, may hold.
struct Range {
  double lowest = -std::numeric_limits<double>::infinity();
  double highest = std::numeric_limits<double>::infinity();
  /// What the numbers stand for, for messages; null for a plain number.
  const char* meaning = nullptr;
  /// `lowest` itself is ruled out, as 0 is for a length of time that must pass.
  bool excludesLowest = false;

  bool Holds(double value) const { return (excludesLowest ? value > lowest : value >= lowest) && value <= highest; }
  /// Whether it rules out any number.
  bool IsBounded() const {
    return lowest > -std::numeric_limits<double>::infinity() || highest < std::numeric_limits<double>::infinity();
  }
  /// "at least 0", "above 0", or "from 1 to 22 (a player's level)".
  Util::String Describe() const;
};

constexpr Range AtLeast(double lowest, const char* meaning = nullptr) { return {.lowest = lowest, .meaning = meaning}; }
constexpr Range Above(double lowest, const char* meaning = nullptr) {
  return {.lowest = lowest, .meaning = meaning, .excludesLowest = true};
}
constexpr Range AtMost(double highest, const char* meaning = nullptr) {
  return {.highest = highest, .meaning = meaning};
}
constexpr Range Between(double lowest, double highest, const char* meaning = nullptr) {
  return {.lowest = lowest, .highest = highest, .meaning = meaning};
}

/// The numbers that each component of a vector field may hold, x first. A component without a range may hold any.
struct Components {
  static constexpr int kMost = 4;

  Range x = {};
  Range y = {};
  Range z = {};
  Range w = {};

  /// x is 0.
  const Range& operator[](int index) const;
  bool IsBounded() const;
  /// "x at most 0; z at least 0".
  Util::String Describe() const;
};

/// The files that a text field, or each element of a list of texts, may name: those in one folder of the packaged
/// files, with one of a few extensions. It must name one, unless the kind is optional.
struct FileKind {
  const char* meaning;     ///< "music", for messages.
  const char* folder;      ///< With its final "/"; empty for any folder.
  const char* extensions;  ///< Separated by blanks: ".png .jpg"; empty for any.
  /// The field holds the name within `folder` rather than the whole path.
  bool namesWithinFolder = false;
  /// The file may also lie along the pictures' search paths, and its path may begin with an assign.
  bool isPicture = false;
  /// An empty text names no file.
  bool optional = false;

  /// The packaged file that a value names.
  Util::String PathOf(const Util::String& value) const;
  bool Holds(const Util::String& value) const;
  /// "music, a file .ogg in sound/bgm/", and ", or empty for none".
  Util::String Describe() const;
};

/// What a key or a name in a field stands for: a row of another table, or a thing of a kind that the content check
/// looks up, such as an animation of the row's sprite. Declared once, as a constant, for all the fields of its kind:
///
///     inline constexpr Property::NameKind kSpell{.meaning = "a spell", .table = &DataSpellList::ms_Rtti,
///                                                .none = kNoSpell};
///
/// A field of numbers holds one key in each number. A text holds a name, or, for a table with keys that are numbers,
/// the keys with commas, such as "1010,2010".
struct NameKind {
  const char* meaning;                ///< "a spell", for messages.
  const Core::Rtti* table = nullptr;  ///< The table of which it names a row, if any.
  std::optional<double> none = {};    ///< The number that names nothing, such as -1.
  bool optional = false;              ///< An empty text names nothing.

  /// "a spell: a key of DataSpellList, or -1 for none".
  Util::String Describe() const;
};

/// For a text that no rule fits, such as a designer's note: why anything goes.
struct FreeText {
  const char* reason;
};

/// A text in every language, such as a caption: a list with an element for each `Host::Language`, in its order. Each
/// element is held to the script of its language (`Host::isInScriptOf`), and takes anything else, for the reason.
struct InLanguages {
  const char* reason;
};

}  // namespace Property
