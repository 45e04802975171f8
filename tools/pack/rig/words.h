#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/rig/rig.h"

namespace Pack::Cast {

/// Splits at blanks, dropping what follows a "#".
std::vector<std::string> SplitWords(std::string_view text);

/// One word of a rig's source: `name`, `name=a,b,c` or `name:part`. Asking for a value that is missing or of the wrong
/// kind notes a mistake and gives a harmless one, so that a reading reports every mistake at once.
class Word {
 public:
  Word(std::string_view text, const Place& place, Diagnostics& diagnostics);

  const std::string& Name() const { return m_name; }
  bool IsBare() const { return m_sign == 0; }
  bool IsSwap() const { return m_sign == ':'; }
  size_t Count() const { return m_values.size(); }

  std::string Text(size_t index = 0) const;
  double Number(size_t index = 0) const;
  double NumberOr(size_t index, double fallback) const { return index < Count() ? Number(index) : fallback; }
  Point PointAt(size_t index) const { return {Number(index), Number(index + 1)}; }
  Point PointOr(size_t index) const { return {NumberOr(index, 0), NumberOr(index + 1, 0)}; }
  Box AsBox() const { return {Number(0), Number(1), Number(2), Number(3)}; }
  /// One factor for both axes, or one each.
  Point ScaleOr(size_t index) const { return {NumberOr(index, 1), NumberOr(index + 1, NumberOr(index, 1))}; }
  int BoneAt(const Rig& rig, size_t index = 0) const { return BoneNamed(rig, Text(index)); }
  int BoneNamed(const Rig& rig, std::string_view name) const;
  /// The word itself as one or two whole numbers above 0, as in 3x2; the second defaults to 1.
  Point Extent() const;

  const Place& Where() const { return m_place; }
  void Complain(std::string_view what) const;

 private:
  std::string m_text;
  std::string m_name;
  char m_sign = 0;
  std::vector<std::string> m_values;
  const Place& m_place;
  Diagnostics& m_diagnostics;
};

}  // namespace Pack::Cast
