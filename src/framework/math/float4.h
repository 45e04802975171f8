#pragma once

#include <cmath>

namespace Math {
struct matrix44;

/// Four floats: a box, a colour, or a point in homogeneous coordinates.
struct float4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr float4() = default;
  constexpr float4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  constexpr float4 operator+(float4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
  constexpr float4 operator-(float4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
  constexpr float4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr float4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr float4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
  friend constexpr float4 operator*(float s, float4 v) { return v * s; }
  constexpr float4& operator+=(float4 v) { return *this = *this + v; }
  constexpr float4& operator-=(float4 v) { return *this = *this - v; }
  constexpr float4& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const float4&) const = default;

  constexpr float dot(float4 v) const { return x * v.x + y * v.y + z * v.z + w * v.w; }
  float length() const { return std::sqrt(dot(*this)); }

  static float4 clamp(float4 v, float4 lower, float4 upper);
  /// The matrix times the column vector.
  static float4 transform(float4 v, const matrix44& m);

  static const float4 ZERO;
};

inline constexpr float4 float4::ZERO{};

/// A place in space: translation moves it.
struct point : float4 {
  constexpr point(float x = 0, float y = 0, float z = 0) : float4(x, y, z, 1) {}
};

/// A direction in space: translation leaves it alone.
struct vector : float4 {
  constexpr vector(float x = 0, float y = 0, float z = 0) : float4(x, y, z, 0) {}
};

}  // namespace Math
