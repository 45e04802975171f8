#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "pack/rig/rig.h"
#include "platform/engine/declared.h"

namespace Pack::Cast {

/// The kind of file, for the declarations of what a rig's lines hold.
inline constexpr const char* kRigFile = "rig";

/// Splits at blanks, dropping what follows a "#".
std::vector<std::string> SplitWords(std::string_view text);

/// One word of a rig's source: `name`, `name=a,b,c` or `name:part`. Each value is read through the declaration that
/// carries its rule, whose attribute names the word and, after a blank, the value: "hit W,H". Asking for a value that
/// is missing, of the wrong kind or against its rule notes a mistake at the word's line and gives a harmless one, so
/// that a reading reports every mistake at once.
class Word {
 public:
  Word(std::string_view text, const Place& place, Diagnostics& diagnostics);

  const std::string& Name() const { return m_name; }
  bool IsBare() const { return m_sign == 0; }
  bool IsSwap() const { return m_sign == ':'; }
  size_t Count() const { return m_values.size(); }
  /// Whether it is the word that the declaration names. A word that the declaration takes bare, a flag, must have no
  /// value; that is reported.
  bool Is(const Engine::Declared& declared) const;

  std::string Text(const Engine::Declared& declared, size_t index = 0) const;
  double Number(const Engine::Declared& declared, size_t index = 0) const;
  double NumberOr(const Engine::Declared& declared, size_t index, double fallback) const {
    return index < Count() ? Number(declared, index) : fallback;
  }
  Point PointAt(const Engine::Declared& declared, size_t index) const {
    return {Number(declared, index), Number(declared, index + 1)};
  }
  Point PointOr(const Engine::Declared& declared, size_t index) const {
    return {NumberOr(declared, index, 0), NumberOr(declared, index + 1, 0)};
  }
  /// Left, top, right and bottom, of which the left lies left of the right and the top above the bottom.
  Box AsBox(const Engine::Declared& declared) const;
  /// One factor for both axes, or one each.
  Point ScaleOr(const Engine::Declared& declared, size_t index) const {
    const double both = NumberOr(declared, index, 1);
    return {both, NumberOr(declared, index + 1, both)};
  }
  int BoneAt(const Engine::Declared& declared, const Rig& rig, size_t index = 0) const {
    return BoneNamed(rig, Text(declared, index));
  }
  int BoneNamed(const Rig& rig, std::string_view name) const;
  /// The word itself as one or two whole numbers, as in 3x2, each held to the rule; the second defaults to 1.
  Point Extent(const Engine::Declared& declared) const;

  const Place& Where() const { return m_place; }
  void Complain(std::string_view what) const;
  /// Reports the values beyond the last that was asked for, once the word is read: a list longer than its rules.
  void RequireNoMore() const;

 private:
  /// Notes that the values up to this one are asked for.
  void Asked(size_t index) const { m_asked = std::max(m_asked, index + 1); }
  /// Reports what is wrong with one value under the declaration; false then.
  bool Holds(const Engine::Declared& declared, const std::string& text) const;

  std::string m_text;
  std::string m_name;
  char m_sign = 0;
  std::vector<std::string> m_values;
  Place m_place;
  Diagnostics& m_diagnostics;
  mutable size_t m_asked = 0;
  mutable bool m_complained = false;  ///< One mistake of a word is enough to report.
};

}  // namespace Pack::Cast
