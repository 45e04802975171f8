#include "pack/rig/words.h"

#include <charconv>

namespace Pack::Cast {
namespace {

constexpr int kLargestExtent = 4096;

// Runs of separators count as one and empty pieces are dropped: "3,,4" gives two pieces, and a
// text of separators alone gives none.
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
  // The whole text must be the number: "4x" stops early and is refused, as is a number too large
  // for the type.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

/// "hit" of "hit W,H", and "W,H".
std::string_view FieldOf(const Engine::Declared& declared) {
  const std::string_view attribute = declared.attribute;
  return attribute.substr(0, attribute.find(' '));
}

std::string_view ValueOf(const Engine::Declared& declared) {
  const std::string_view attribute = declared.attribute;
  const size_t blank = attribute.find(' ');
  // An attribute without a blank is its own value, so a complaint always has something to name.
  return blank == attribute.npos ? attribute : attribute.substr(blank + 1);
}

}  // namespace

// A # ends the line wherever it stands, even inside a word: "a b#c" gives "a" and "b".
std::vector<std::string> SplitWords(std::string_view text) { return Split(text.substr(0, text.find('#')), " \t\r\n"); }

Word::Word(std::string_view text, const Place& place, Diagnostics& diagnostics)
    : m_text(text), m_place(place), m_diagnostics(diagnostics) {
  // Only the first sign divides the word; later ones stay within the values. Without a sign the
  // whole text is the name and there are no values.
  const size_t sign = text.find_first_of("=:");
  m_name = text.substr(0, sign);
  if (sign == text.npos) return;
  m_sign = text[sign];
  m_values = Split(text.substr(sign + 1), ",");
}

bool Word::Is(const Engine::Declared& declared) const {
  if (m_name != FieldOf(declared)) return false;
  // Still a match after the complaint, so that the caller does not take the word for an unknown
  // one as well.
  if (declared.rule.kind == Engine::Rule::Kind::Flag && !IsBare()) Complain("takes no value");
  return true;
}

bool Word::Holds(const Engine::Declared& declared, const std::string& text) const {
  // A list's rule holds each of its numbers.
  const Engine::Rule& rule = declared.rule;
  // ProblemWith is asked about one value at a time, so a rule for a list becomes the same rule for
  // a single number.
  const Engine::Rule each = rule.kind == Engine::Rule::Kind::Numbers ? Engine::Rule{.kind = Engine::Rule::Kind::Number,
                                                                                    .lowest = rule.lowest,
                                                                                    .highest = rule.highest,
                                                                                    .whole = rule.whole,
                                                                                    .meaning = rule.meaning}
                                                                     : rule;
  const std::optional<std::string> problem = each.ProblemWith(text);
  if (problem) Complain(std::string(ValueOf(declared)) + " " + *problem);
  return !problem;
}

std::string Word::Text(const Engine::Declared& declared, size_t index) const {
  // Noted even if the value is missing, since RequireNoMore relies on what was asked for.
  Asked(index);
  if (index >= Count()) {
    Complain("lacks " + std::string(ValueOf(declared)));
    return {};
  }
  return Holds(declared, m_values[index]) ? m_values[index] : std::string();
}

double Word::Number(const Engine::Declared& declared, size_t index) const {
  Asked(index);
  if (index >= Count()) {
    Complain("lacks " + std::string(ValueOf(declared)));
    return 0;
  }
  const std::string& text = m_values[index];
  double number = 0;
  // Parsing comes first, then the general limit on size, then the field's own rule. "5000" fails
  // at the second step, whatever the rule says.
  if (!Parse(text, number) || std::abs(number) > kLargestExtent) {
    Complain("needs a number of a sensible size, not \"" + text + "\"");
    return 0;
  }
  return Holds(declared, text) ? number : 0;
}

Box Word::AsBox(const Engine::Declared& declared) const {
  // Braces evaluate from left to right, so the values are read, and their mistakes reported, in
  // the order left, top, right, bottom. Equal edges pass the check below, and a box in the wrong
  // order is returned as it is after the complaint.
  const Box box{Number(declared, 0), Number(declared, 1), Number(declared, 2), Number(declared, 3)};
  if (box.left > box.right || box.top > box.bottom)
    Complain("must have its left before its right, its top above its bottom");
  return box;
}

int Word::BoneNamed(const Rig& rig, std::string_view name) const {
  for (size_t index = 0; index < rig.bones.size(); ++index) {
    if (rig.bones[index].name == name) return static_cast<int>(index);
  }
  // The complaint quotes the whole word, and the root bone stands in so that the caller still has
  // an index.
  Complain("names no bone");
  return kRootBone;
}

Point Word::Extent(const Engine::Declared& declared) const {
  // Reads the whole word rather than its values: "4x2" gives 4 by 2, and "4" alone gives 4 by 1.
  const std::vector<std::string> pieces = Split(m_text, "x");
  int numbers[] = {1, 1};
  bool valid = pieces.size() == 1 || pieces.size() == 2;
  // `valid` also keeps a third piece from being written past the two numbers. They are whole
  // numbers, so "4.5x2" fails at the point.
  for (size_t index = 0; valid && index < pieces.size(); ++index) valid = Parse(pieces[index], numbers[index]);
  if (!valid) {
    Complain("should read like 4 or 4x2");
    return {1, 1};
  }
  for (size_t index = 0; index < pieces.size(); ++index) {
    if (!Holds(declared, pieces[index])) return {1, 1};
  }
  return {static_cast<double>(numbers[0]), static_cast<double>(numbers[1])};
}

void Word::RequireNoMore() const {
  // A word that already has a complaint gets no second one here, as its surplus may stem from the
  // same mistake. With three values of which two were asked for, the message says that it takes no
  // more than 2 values.
  if (m_complained || m_asked >= Count()) return;
  Complain(m_asked == 0 ? std::string("takes no value")
                        : "takes no more than " + std::to_string(m_asked) + (m_asked == 1 ? " value" : " values"));
}

void Word::Complain(std::string_view what) const {
  m_complained = true;
  m_diagnostics.Error(m_place, Quoted(m_text) + " " + std::string(what));
}

}  // namespace Pack::Cast
