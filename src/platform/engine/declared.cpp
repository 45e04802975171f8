/*
 * Checks written values against rules and words what is wrong with them. ProblemWith parses a text
 * according to the rule's kind and takes its message from Describe, so a complaint states the same
 * limits as the listed rule. Declarations add themselves to a registry while they exist, and Find
 * searches it by file kind, element and attribute.
 */
#include "platform/engine/declared.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/host/script.h"

namespace Engine {
namespace {

std::vector<const Declared*>& Registry() {
  // A static inside the function exists before the first declaration registers, whichever source
  // file is initialised first.
  static std::vector<const Declared*> declarations;
  return declarations;
}

std::string NumberText(double number) {
  char text[32];
  // Writes the shortest text that reads back as the same number, independent of the locale: 0.5
  // gives "0.5". That takes at most 24 characters, so the buffer suffices.
  const auto end = std::to_chars(text, text + sizeof text, number).ptr;
  return std::string(text, end);
}

std::optional<double> ReadNumber(std::string_view text) {
  // from_chars accepts a minus sign but not a plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must use up the whole text, so "12px" and "" fail. The last test is needed because
  // from_chars also reads "inf" and "nan".
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

/// The pieces of a list separated by commas or blanks; an empty piece between two commas stays.
std::vector<std::string_view> SplitList(std::string_view text) {
  // "1, 2,,3" gives "1", "2", "" and "3": after each piece at most one comma is skipped, so the
  // second of two commas starts an empty piece. ReadNumber then refuses that piece, and the gap is
  // reported.
  std::vector<std::string_view> pieces;
  size_t at = text.find_first_not_of(" \t\n");
  while (at != text.npos && at < text.size()) {
    // Without a further separator the search gives npos, which min turns into the end of the text.
    const size_t end = std::min(text.find_first_of(", \t\n", at), text.size());
    pieces.push_back(text.substr(at, end - at));
    at = text.find_first_not_of(" \t\n", end);
    if (at != text.npos && text[at] == ',') at = text.find_first_not_of(" \t\n", at + 1);
  }
  return pieces;
}

std::vector<std::string_view> WordsOf(std::string_view words) {
  std::vector<std::string_view> each;
  for (size_t at = 0; at < words.size();) {
    const size_t end = std::min(words.find(' ', at), words.size());
    // Several blanks in a row make no empty word.
    if (end > at) each.push_back(words.substr(at, end - at));
    at = end + 1;
  }
  return each;
}

// Compares whole words, so neither an empty text nor "left right" matches the list "left right".
bool IsWord(std::string_view word, std::string_view words) { return std::ranges::count(WordsOf(words), word) > 0; }

/// "a colour "#rgb", "#rrggbb" or "#rrggbbaa"".
std::string ColourText(std::string_view forms) {
  const std::vector<std::string_view> each = WordsOf(forms);
  std::string text = "a colour";
  for (size_t i = 0; i < each.size(); ++i) {
    // The first form opens a quotation mark; each later one closes the mark before it and opens
    // its own. The last mark is closed on return.
    text += i == 0 ? " \"" : i + 1 == each.size() ? "\" or \"" : "\", \"";
    text += each[i];
  }
  return text + (each.empty() ? "" : "\"");
}

/// A `#` and as many hexadecimal digits as one of the forms has letters.
bool IsColour(std::string_view text, std::string_view forms) {
  if (!text.starts_with('#') || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) return false;
  // Only the length is compared with the forms: for "#rgb #rrggbb" a text of 4 or 7 characters
  // passes, while "#12345" has 6 and fails.
  return std::ranges::any_of(WordsOf(forms), [&](std::string_view form) { return form.size() == text.size(); });
}

}  // namespace

std::string Rule::Describe() const {
  std::string range;
  // An infinite limit counts as no limit; with both infinite the range stays empty and isn't
  // mentioned.
  if (lowest > -kNoLimit && highest < kNoLimit) {
    range = "from " + NumberText(lowest) + " to " + NumberText(highest);
  } else if (lowest > -kNoLimit) {
    range = "at least " + NumberText(lowest);
  } else if (highest < kNoLimit) {
    range = "at most " + NumberText(highest);
  }
  // The first character is read, so a rule's meaning may be empty but not null.
  const std::string of = *meaning ? std::string(" (") + meaning + ")" : "";
  switch (kind) {
    case Kind::Number:
      return std::string(whole ? "a whole number" : "a number") + (range.empty() ? "" : " " + range) + of;
    case Kind::Numbers:
      // Numbers(4, 0, 1) gives "4 numbers, each from 0 to 1"; a count of 0 gives "a list of
      // numbers".
      return (count ? std::to_string(count) : std::string("a list of")) + " numbers" +
             (range.empty() ? "" : ", each " + range) + of;
    case Kind::Flag: return "0 or 1";
    case Kind::Colour: return ColourText(words) + of;
    case Kind::Word: return std::string("one of: ") + words;
    // With a check of the form, the meaning is itself the full description and needs no
    // introduction.
    case Kind::Text: return fits ? std::string(meaning) : std::string("a text: ") + meaning;
    case Kind::Name: return std::string("the name of ") + meaning;
    case Kind::Unchecked: return std::string("anything, since ") + meaning;
  }
  return {};
}

std::optional<std::string> Rule::ProblemWith(std::string_view text) const {
  const auto outOfRange = [this](double number) {
    // Both limits are allowed values. A whole number is judged by its value, not its spelling:
    // "2.0" passes and "2.5" doesn't.
    return number < lowest || number > highest || (whole && number != std::floor(number));
  };
  switch (kind) {
    case Kind::Number: {
      const std::optional<double> number = ReadNumber(text);
      if (!number || outOfRange(*number)) return "must be " + Describe();
      return std::nullopt;
    }
    case Kind::Numbers: {
      const std::vector<std::string_view> pieces = SplitList(text);
      // With a count of 0 any length passes, even an empty list.
      if (count && static_cast<int>(pieces.size()) != count) return "must be " + Describe();
      for (const std::string_view piece : pieces) {
        const std::optional<double> number = ReadNumber(piece);
        if (!number || outOfRange(*number)) return "must be " + Describe();
      }
      return std::nullopt;
    }
    case Kind::Flag:
      if (text == "0" || text == "1" || text == "true" || text == "false") return std::nullopt;
      return "must be " + Describe();
    case Kind::Colour:
      if (IsColour(text, words)) return std::nullopt;
      return "must be " + Describe();
    case Kind::Word:
      if (IsWord(text, words)) return std::nullopt;
      return "must be " + Describe();
    case Kind::Text:
      if (fits && !fits(text)) return "must be " + Describe();
      return std::nullopt;
    case Kind::Name:
    case Kind::Unchecked: return std::nullopt;
  }
  return std::nullopt;
}

Declared::Declared(const char* fileKind_, const char* element_, const char* attribute_, Rule rule_,
                   CodeLine declaredAt_)
    : fileKind(fileKind_), element(element_), attribute(attribute_), rule(rule_), declaredAt(declaredAt_) {
  // The registry holds this object's address, so a declaration must stay where it was made until
  // its destructor takes it out.
  Registry().push_back(this);
}

Declared::~Declared() { std::erase(Registry(), this); }

std::optional<std::string> Declared::Complaint(std::string_view text) const {
  const std::optional<std::string> problem = ProblemWith(text);
  if (!problem) return std::nullopt;
  // Only the quotation is shortened; the check has seen the whole text.
  return std::string(attribute) + "=\"" + std::string(Host::cutAtCharacter(text, 40)) + "\" " + *problem;
}

const std::vector<const Declared*>& Declared::All() { return Registry(); }

const Declared* Declared::Find(std::string_view fileKind, std::string_view element, std::string_view attribute) {
  for (const Declared* declared : Registry()) {
    // The text is compared, not the pointers, since one side is a string_view. Of several equal
    // declarations the one made first is found.
    if (declared->fileKind == fileKind && declared->element == element && declared->attribute == attribute)
      return declared;
  }
  return nullptr;
}

}  // namespace Engine
