/*
 * Spells numbers, vectors and matrices as text. Single numbers go through Print; the larger types
 * lay out their floats in an array, and Join sends these one at a time through the float version
 * of ToText.
 */
#include "framework/io/value_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <span>

#include "framework/math/matrix44.h"

namespace IO {
namespace {

constexpr int kDecimals = 6;
/// The largest float has 39 digits before the point.
constexpr int kLongestNumber = 64;

// A sign, 39 digits, a point and six decimals make 47 characters, so the longest float fits.
// std::to_chars writes no closing zero, hence the length taken from the end pointer.
template <class T, class... Style>
Util::String Print(T value, Style... style) {
  char buffer[kLongestNumber];
  const char* end = std::to_chars(buffer, buffer + kLongestNumber, value, style...).ptr;
  return Util::String(std::string_view(buffer, end - buffer));
}

Util::String Join(std::span<const float> values, const char* separator) {
  Util::String text;
  for (const float value : values) {
    // No number has an empty text, so this holds back the separator just before the first: 1 and
    // 2.5 give "1.000000,2.500000".
    if (!text.IsEmpty()) text.Append(separator);
    text += ToText(value);
  }
  return text;
}

}  // namespace

Util::String ToText(bool value) { return value ? "true" : "false"; }
Util::String ToText(int value) { return Print(value); }
Util::String ToText(float value) { return Print(value, std::chars_format::fixed, kDecimals); }
Util::String ToText(const Math::float2& value) { return Join(std::array{value.x, value.y}, ","); }
Util::String ToText(const Math::float3& value) { return Join(std::array{value.x, value.y, value.z}, ","); }
Util::String ToText(const Math::float4& value) { return Join(std::array{value.x, value.y, value.z, value.w}, ","); }
// The cast compiles only if the matrix is exactly as large as 16 floats; they are written in the
// order they have in memory.
Util::String ToText(const Math::matrix44& value) { return Join(std::bit_cast<std::array<float, 16>>(value), ", "); }

}  // namespace IO
