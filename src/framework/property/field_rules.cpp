/*
 * Tests values against the rules declared with a field and puts those rules into words. The
 * descriptions are fragments that finish a caller's sentence, such as one that begins "must be ".
 * `Components` builds its text from that of each `Range`, and `FileKind` judges a path by its text
 * alone, without looking for the file.
 */
#include "framework/property/field_rules.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "framework/core/rtti.h"

namespace Property {
namespace {

/// A bound as an author writes it: "0", "22", "0.5".
Util::String BoundText(double bound) {
  // A whole number is printed in full, since "%g" would turn 1000000 into "1e+06".
  return bound == std::floor(bound) ? Util::String::StaticFormat("%.0f", bound)
                                    : Util::String::StaticFormat("%g", bound);
}

}  // namespace

Util::String Range::Describe() const {
  Util::String text;
  const char* from = excludesLowest ? "above " : "at least ";
  // Expects at least one bound: without any, the text would be "at least -inf".
  // `Components::Describe` skips such ranges for that reason.
  if (std::isinf(highest)) {
    text = from + BoundText(lowest);
  } else if (std::isinf(lowest)) {
    text = "at most " + BoundText(highest);
  } else if (excludesLowest) {
    // "From" would include the lowest number, so a range above 0 up to 1 reads "above 0 and at
    // most 1".
    text = from + BoundText(lowest) + " and at most " + BoundText(highest);
  } else {
    text = "from " + BoundText(lowest) + " to " + BoundText(highest);
  }
  return meaning ? text + " (" + meaning + ")" : text;
}

const Range& Components::operator[](int index) const {
  const Range* ranges[kMost] = {&x, &y, &z, &w};
  // An index outside 0 to 3 gives the nearest component instead of reading past the array.
  return *ranges[std::clamp(index, 0, kMost - 1)];
}

bool Components::IsBounded() const { return x.IsBounded() || y.IsBounded() || z.IsBounded() || w.IsBounded(); }

Util::String Components::Describe() const {
  constexpr const char* kNames[kMost] = {"x", "y", "z", "w"};
  Util::String text;
  for (int index = 0; index < kMost; ++index) {
    if (!(*this)[index].IsBounded()) continue;
    if (!text.IsEmpty()) text += "; ";
    text += Util::String(kNames[index]) + " " + (*this)[index].Describe();
  }
  return text;
}

Util::String FileKind::PathOf(const Util::String& value) const {
  return namesWithinFolder ? Util::String(folder) + value : value;
}

bool FileKind::Holds(const Util::String& value) const {
  // Decided before the folder is put in front, which would make an empty name look like a path.
  if (value.IsEmpty()) return optional;
  const Util::String whole = PathOf(value);
  // This is a view into `whole`, which therefore has to outlive it.
  const std::string_view path = whole.AsCharPtr();
  // A name within the folder could otherwise climb out of it.
  if (!path.starts_with(folder) || path.find("..") != std::string_view::npos) return false;
  const Util::Array<Util::String> endings = Util::String(extensions).Tokenize(" ");
  // No extensions means that any ending will do. The comparison minds case: ".png" does not take
  // "A.PNG".
  return endings.IsEmpty() || std::any_of(endings.begin(), endings.end(), [&](const Util::String& extension) {
           return path.ends_with(extension.AsCharPtr());
         });
}

Util::String FileKind::Describe() const {
  Util::String text = Util::String(meaning) + ", a file";
  if (*extensions) text += Util::String(" ") + extensions;
  if (*folder) text += Util::String(" in ") + folder;
  return optional ? text + ", or empty for none" : text;
}

Util::String NameKind::Describe() const {
  Util::String text = meaning;
  if (table) text += Util::String(": a key of ") + table->GetName();
  // Asks whether a number was given, not whether it is nonzero, so a `none` of 0 is mentioned too.
  if (none) text += ", or " + BoundText(*none) + " for none";
  return optional ? text + ", or empty for none" : text;
}

}  // namespace Property
