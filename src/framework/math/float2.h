/*
 * Does vector arithmetic on pairs of floats, with the compound assignments built on the plain
 * operators so that both give equal results.
 */
#pragma once

#include <cmath>

namespace Math {

/// A point or a size on the screen.
struct float2 {
  float x = 0;
  float y = 0;

  constexpr float2() = default;
  constexpr float2(float x, float y) : x(x), y(y) {}

  constexpr float2 operator+(float2 v) const { return {x + v.x, y + v.y}; }
  constexpr float2 operator-(float2 v) const { return {x - v.x, y - v.y}; }
  constexpr float2 operator-() const { return {-x, -y}; }
  constexpr float2 operator*(float s) const { return {x * s, y * s}; }
  constexpr float2 operator/(float s) const { return {x / s, y / s}; }
  friend constexpr float2 operator*(float s, float2 v) { return v * s; }
  constexpr float2& operator+=(float2 v) { return *this = *this + v; }
  constexpr float2& operator-=(float2 v) { return *this = *this - v; }
  constexpr float2& operator*=(float s) { return *this = *this * s; }
  // Compares exactly, with no tolerance, so results that differ by rounding are unequal.
  constexpr bool operator==(const float2&) const = default;

  constexpr float dot(float2 v) const { return x * v.x + y * v.y; }
  // For (3, 4) the dot product is 25 and the length 5. The squares overflow to infinity for parts
  // beyond about 1.8e19.
  float length() const { return std::sqrt(dot(*this)); }
};

}  // namespace Math
