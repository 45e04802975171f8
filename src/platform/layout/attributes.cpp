/*
 * Turns the text of layout attributes into typed values and reports those that do not hold. A
 * typed reader starts with take, which strikes the attribute off the unread list and judges it at
 * once if its rule is about text. Numbers are judged later: the reader evaluates the expression,
 * and holdsRule writes the result back as text for the rule to check. The destructor reports
 * whatever is still on the list, so the element and the error list must outlive the reader.
 */
#include "platform/layout/attributes.h"

#include <charconv>
#include <cmath>

#include "platform/engine/texture_cache.h"

namespace Engine::Markup {
namespace {

/// Floats hold every whole number up to here.
constexpr float kLargestInteger = 1 << 24;

}  // namespace

// The name is resolved before the split, so one constant can stand for a whole pair. A single
// value serves both sides, as front and back are then the same piece: "7" gives (7, 7). Each side
// is still worked out against its own length of the whole.
std::optional<Vec2> parsePair(std::string_view text, const Scope& scope, Size whole) {
  const std::vector<std::string_view> sides = split(resolveName(text, scope), ',');
  if (sides.empty() || sides.size() > 2) return std::nullopt;
  const std::optional<float> x = evaluate(sides.front(), scope, whole.width);
  const std::optional<float> y = evaluate(sides.back(), scope, whole.height);
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

std::optional<Color4> parseColor(std::string_view text, const Scope& scope) {
  text = resolveName(text, scope);
  if (kLayoutColour.ProblemWith(text)) return std::nullopt;
  std::string digits(text.substr(1));
  // Short forms are widened to eight digits: "#1af" becomes "11aaff" here and "11aaffff" below,
  // which is red 0x11, green 0xaa, blue 0xff and full alpha.
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  // The parse must use up all eight digits, or a stray character would cut the number short and
  // shift the channels.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return Color4(uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba));
}

std::optional<std::string> problemWithNumbers(const Declared& declared, std::span<const float> numbers) {
  const Rule& rule = declared.rule;
  // Rules of other kinds are about the text as written, which take has already judged.
  if (rule.kind != Rule::Kind::Number && rule.kind != Rule::Kind::Numbers && rule.kind != Rule::Kind::Flag)
    return std::nullopt;
  std::string text;
  for (const float number : numbers) {
    char piece[32];
    // The shortest form of a double has at most 24 characters, so the buffer is large enough. The
    // numbers 3 and 4.5 together become "3,4.5".
    const auto end = std::to_chars(piece, piece + sizeof piece, static_cast<double>(number)).ptr;
    text += (text.empty() ? "" : ",") + std::string(piece, end);
  }
  // A pair whose two sides are one number is written as that number, and holds each to the rule.
  if (rule.kind != Rule::Kind::Numbers && numbers.size() != 1) {
    for (const float number : numbers) {
      // Each number goes back in alone, so this calls itself only one level deep, and the first
      // problem found is the one returned.
      if (auto problem = problemWithNumbers(declared, std::span(&number, 1))) return problem;
    }
    return std::nullopt;
  }
  return rule.ProblemWith(text);
}

Attributes::Attributes(const Element& element, Errors& errors) : m_element(element), m_errors(errors) {
  // The list points into the element's own attributes, which must not be added to or moved while
  // this object lives.
  for (const Attribute& attribute : element.attributes) m_unread.push_back(&attribute);
}

Attributes::~Attributes() {
  for (const Attribute* attribute : m_unread) {
    m_errors.report(attribute->place, "<" + m_element.name + "> has no attribute " + attribute->name);
  }
}

const Attribute* Attributes::take(const Declared& declared) {
  // Struck off the list before any check, so a value that breaks its rule is not reported a second
  // time as unknown.
  const Attribute* attribute = takeParts(declared);
  const Rule::Kind kind = declared.rule.kind;
  const bool isOfNumbers = kind == Rule::Kind::Number || kind == Rule::Kind::Numbers || kind == Rule::Kind::Flag;
  if (!attribute || isOfNumbers) return attribute;
  // The rule judges the resolved text, while the attribute handed back keeps its value as written.
  if (const std::optional<std::string> problem =
          declared.ProblemWith(resolveName(attribute->value, attribute->scope))) {
    report(*attribute, attribute->name + "=\"" + attribute->value + "\" " + *problem);
    return nullptr;
  }
  return attribute;
}

const Attribute* Attributes::takeParts(const Declared& declared) {
  const Attribute* attribute = m_element.find(declared.attribute);
  // An absent attribute is null here and matches nothing in the list, and neither does one that
  // was read before, so reading twice is harmless.
  std::erase(m_unread, attribute);
  return attribute;
}

void Attributes::reject(const Attribute& attribute, std::string_view expected) {
  m_errors.report(attribute, attribute.name + "=\"" + attribute.value + "\" is not " + std::string(expected));
}

bool Attributes::holdsRule(const Attribute& attribute, const Declared& declared, std::span<const float> numbers) {
  const std::optional<std::string> problem = problemWithNumbers(declared, numbers);
  if (problem) report(attribute, attribute.name + "=\"" + attribute.value + "\" " + *problem);
  return !problem;
}

std::string Attributes::text(const Declared& declared) {
  const Attribute* attribute = take(declared);
  return attribute ? attribute->value : std::string();
}

std::optional<float> Attributes::number(const Declared& declared) {
  const Attribute* attribute = take(declared);
  if (!attribute) return std::nullopt;
  const std::optional<float> value = evaluate(attribute->value, attribute->scope);
  if (!value) reject(*attribute, "a number");
  // The rule is asked only when there is a value, so one bad attribute gives one report.
  return value && holdsRule(*attribute, declared, std::span(&*value, 1)) ? value : std::nullopt;
}

std::optional<int> Attributes::integer(const Declared& declared) {
  const Attribute* attribute = take(declared);
  if (!attribute) return std::nullopt;
  const std::optional<float> value = evaluate(attribute->value, attribute->scope);
  // Beyond 16,777,216 a float skips whole numbers, so the value might already be a rounded one.
  // The limit also keeps the cast below within an int. 2.5 fails because its floor is 2, and a NaN
  // fails because it differs even from itself.
  if (!value || std::abs(*value) > kLargestInteger || *value != std::floor(*value)) {
    reject(*attribute, "a whole number");
    return std::nullopt;
  }
  if (!holdsRule(*attribute, declared, std::span(&*value, 1))) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<bool> Attributes::flag(const Declared& declared) {
  const Attribute* attribute = take(declared);
  if (!attribute) return std::nullopt;
  const std::optional<float> value = evaluate(attribute->value, attribute->scope);
  if (!value) reject(*attribute, "true or false");
  // Any number but 0 that the rule lets through counts as true.
  return value && holdsRule(*attribute, declared, std::span(&*value, 1)) ? std::optional(*value != 0) : std::nullopt;
}

std::optional<Vec2> Attributes::pair(const Declared& declared, Size whole) {
  const Attribute* attribute = take(declared);
  if (!attribute) return std::nullopt;
  const std::optional<Vec2> value = parsePair(attribute->value, attribute->scope, whole);
  if (!value) reject(*attribute, "a pair of numbers");
  // The zeros only fill the array when there is no value; the next line then returns without
  // looking at them.
  const float sides[] = {value ? value->x : 0, value ? value->y : 0};
  return value && holdsRule(*attribute, declared, sides) ? value : std::nullopt;
}

std::optional<Size> Attributes::size(const Declared& declared, Size whole) {
  const std::optional<Vec2> sides = pair(declared, whole);
  return sides ? std::optional(Size(sides->x, sides->y)) : std::nullopt;
}

std::optional<Color4> Attributes::color(const Declared& declared) { return read(declared, "a colour", parseColor); }

Texture* Attributes::picture(const Declared& declared) {
  const Attribute* attribute = take(declared);
  if (!attribute) return nullptr;
  // The value goes to the cache as written, with no constant's name resolved here.
  Texture* texture = TextureCache::instance().load(attribute->value);
  if (!texture) reject(*attribute, "a picture");
  return texture;
}

}  // namespace Engine::Markup
