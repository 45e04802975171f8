/*
 * Converts numbers to text and text back to numbers or flags, and answers a lookup of a missing
 * name with one shared empty value.
 */
#include "platform/engine/value.h"

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

template <class Number>
Number leadingNumber(std::string_view text) {
  // from_chars accepts neither leading blanks nor a plus sign. Text of blanks alone gives npos,
  // which min cuts to the size.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
  Number number = 0;
  // A failed parse leaves the 0 in place; "12px" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

Value::Value(float number) {
  char digits[64];
  m_text.assign(digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr);
}

int Value::asInt() const { return leadingNumber<int>(m_text); }

float Value::asFloat() const { return leadingNumber<float>(m_text); }

bool Value::asBool() const { return !m_text.empty() && m_text != "0" && m_text != "false"; }

const Value& ValueMap::get(std::string_view key) const {
  static const Value kNothing;
  const auto found = m_values.find(key);
  return found == m_values.end() ? kNothing : found->second;
}

}  // namespace Engine
