#include "pack/rig/words.h"

#include <charconv>

namespace Pack::Cast {
namespace {

constexpr int kLargestExtent = 4096;

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    pieces.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

template <class Number>
bool Parse(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view text) { return Split(text.substr(0, text.find('#')), " \t\r\n"); }

Word::Word(std::string_view text, const Place& place, Diagnostics& diagnostics)
    : m_text(text), m_place(place), m_diagnostics(diagnostics) {
  const size_t sign = text.find_first_of("=:");
  m_name = text.substr(0, sign);
  if (sign == text.npos) return;
  m_sign = text[sign];
  m_values = Split(text.substr(sign + 1), ",");
}

std::string Word::Text(size_t index) const {
  if (index < Count()) return m_values[index];
  Complain("lacks a value");
  return {};
}

double Word::Number(size_t index) const {
  const std::string text = Text(index);
  double number = 0;
  if (text.empty() || (Parse(text, number) && std::abs(number) <= kLargestExtent)) return number;
  Complain("needs a number of a sensible size, not \"" + text + "\"");
  return 0;
}

int Word::BoneNamed(const Rig& rig, std::string_view name) const {
  for (size_t index = 0; index < rig.bones.size(); ++index) {
    if (rig.bones[index].name == name) return static_cast<int>(index);
  }
  Complain("names no bone");
  return kRootBone;
}

Point Word::Extent() const {
  const std::vector<std::string> pieces = Split(m_text, "x");
  int numbers[] = {1, 1};
  bool valid = pieces.size() == 1 || pieces.size() == 2;
  for (size_t index = 0; valid && index < pieces.size(); ++index) {
    valid = Parse(pieces[index], numbers[index]) && numbers[index] > 0 && numbers[index] <= kLargestExtent;
  }
  if (valid) return {static_cast<double>(numbers[0]), static_cast<double>(numbers[1])};
  Complain("should read like 4 or 4x2");
  return {1, 1};
}

void Word::Complain(std::string_view what) const {
  m_diagnostics.Error(m_place, Quoted(m_text) + " " + std::string(what));
}

}  // namespace Pack::Cast
