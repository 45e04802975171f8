#include "platform/layout/attributes.h"

#include <charconv>
#include <cmath>

#include "platform/engine/texture_cache.h"

namespace Engine::Markup {
namespace {

/// Floats hold every whole number up to here.
constexpr float kLargestInteger = 1 << 24;

}  // namespace

std::optional<Vec2> parsePair(std::string_view text, const Scope& scope, Size whole) {
  const std::vector<std::string_view> sides = split(resolveName(text, scope), ',');
  if (sides.empty() || sides.size() > 2) return std::nullopt;
  const std::optional<float> x = evaluate(sides.front(), scope, whole.width);
  const std::optional<float> y = evaluate(sides.back(), scope, whole.height);
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

std::optional<Color4> parseColor(std::string_view text, const Scope& scope) {
  text = resolveName(text, scope);
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits(text.substr(1));
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return Color4(uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba));
}

Attributes::Attributes(const Element& element, Errors& errors) : m_element(element), m_errors(errors) {
  for (const Attribute& attribute : element.attributes) m_unread.push_back(&attribute);
}

Attributes::~Attributes() {
  for (const Attribute* attribute : m_unread) {
    m_errors.report(attribute->place, "<" + m_element.name + "> has no attribute " + attribute->name);
  }
}

const Attribute* Attributes::take(std::string_view name) {
  const Attribute* attribute = m_element.find(name);
  std::erase(m_unread, attribute);
  return attribute;
}

void Attributes::reject(const Attribute& attribute, std::string_view expected) {
  m_errors.report(attribute.place, attribute.name + "=\"" + attribute.value + "\" is not " + std::string(expected));
}

std::string Attributes::text(std::string_view name) {
  const Attribute* attribute = take(name);
  return attribute ? attribute->value : std::string();
}

std::optional<float> Attributes::number(std::string_view name) {
  return read(name, "a number", [](std::string_view text, const Scope& scope) { return evaluate(text, scope); });
}

std::optional<int> Attributes::integer(std::string_view name) {
  return read(name, "a whole number", [](std::string_view text, const Scope& scope) -> std::optional<int> {
    const std::optional<float> value = evaluate(text, scope);
    if (!value || std::abs(*value) > kLargestInteger || *value != std::floor(*value)) return std::nullopt;
    return static_cast<int>(*value);
  });
}

std::optional<bool> Attributes::flag(std::string_view name) {
  return read(name, "true or false", [](std::string_view text, const Scope& scope) {
    const std::optional<float> value = evaluate(text, scope);
    return value ? std::optional(*value != 0) : std::nullopt;
  });
}

std::optional<Vec2> Attributes::pair(std::string_view name, Size whole) {
  return read(name, "a pair of numbers",
              [whole](std::string_view text, const Scope& scope) { return parsePair(text, scope, whole); });
}

std::optional<Size> Attributes::size(std::string_view name, Size whole) {
  const std::optional<Vec2> sides = pair(name, whole);
  return sides ? std::optional(Size(sides->x, sides->y)) : std::nullopt;
}

std::optional<Color4> Attributes::color(std::string_view name) { return read(name, "a colour", parseColor); }

Texture* Attributes::picture(std::string_view name) {
  const Attribute* attribute = take(name);
  if (!attribute) return nullptr;
  Texture* texture = TextureCache::instance().load(attribute->value);
  if (!texture) reject(*attribute, "a picture");
  return texture;
}

}  // namespace Engine::Markup
