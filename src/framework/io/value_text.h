#pragma once

#include <type_traits>

#include "framework/math/float2.h"
#include "framework/math/float3.h"
#include "framework/math/float4.h"
#include "framework/util/string.h"

/// How single values are spelt in files. A float has six decimals and a point, whatever the locale.
namespace IO {

Util::String ToText(bool value);
Util::String ToText(int value);
Util::String ToText(float value);
Util::String ToText(const Math::float2& value);
Util::String ToText(const Math::float3& value);
Util::String ToText(const Math::float4& value);
Util::String ToText(const Math::matrix44& value);
inline Util::String ToText(const Util::String& value) { return value; }
/// A literal would silently be taken for a bool.
Util::String ToText(const char* value) = delete;

template <class Enum>
requires std::is_enum_v<Enum> Util::String ToText(Enum value) { return ToText(static_cast<int>(value)); }

/// Forgiving: a text that makes no sense gives zero or false.
template <class T>
T FromText(const Util::String& text) {
  if constexpr (std::is_same_v<T, bool>) {
    return text.AsBool();
  } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
    return static_cast<T>(text.AsInt());
  } else if constexpr (std::is_same_v<T, float>) {
    return text.AsFloat();
  } else if constexpr (std::is_same_v<T, Math::float2>) {
    return text.AsFloat2();
  } else if constexpr (std::is_same_v<T, Math::float3>) {
    return text.AsFloat3();
  } else if constexpr (std::is_same_v<T, Math::float4>) {
    return text.AsFloat4();
  } else {
    return text;
  }
}

}  // namespace IO
