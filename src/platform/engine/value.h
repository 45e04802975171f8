#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// A property from a map or a layout: text that can be read as a number or a flag.
class Value {
 public:
  Value() = default;
  Value(std::string text) : m_text(std::move(text)) {}
  Value(const char* text) : m_text(text) {}
  Value(int number) : m_text(std::to_string(number)) {}
  Value(float number);
  Value(bool flag) : m_text(flag ? "true" : "false") {}

  const std::string& asString() const { return m_text; }
  /// The number that the text starts with, or 0.
  int asInt() const;
  float asFloat() const;
  /// False for nothing, "0" and "false".
  bool asBool() const;

 private:
  std::string m_text;
};

/// Values by name.
class ValueMap {
 public:
  bool has(std::string_view key) const { return m_values.contains(key); }
  /// A missing key reads as "", 0 or false.
  const Value& get(std::string_view key) const;
  void set(std::string_view key, Value value) { m_values[std::string(key)] = std::move(value); }
  bool empty() const { return m_values.empty(); }

 private:
  std::map<std::string, Value, std::less<>> m_values;
};

}  // namespace Engine
