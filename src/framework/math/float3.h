/*
 * Does vector arithmetic on float triples and names the common directions as constants; length
 * rests on dot, and normalise on length.
 */
#pragma once

#include <cmath>

namespace Math {

/// A position or a velocity. For an actor, x runs along the stage, y is its depth and z its height.
struct float3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr float3() = default;
  constexpr float3(float x, float y, float z) : x(x), y(y), z(z) {}

  constexpr float3 operator+(float3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr float3 operator-(float3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr float3 operator-() const { return {-x, -y, -z}; }
  constexpr float3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr float3 operator/(float s) const { return {x / s, y / s, z / s}; }
  friend constexpr float3 operator*(float s, float3 v) { return v * s; }
  constexpr float3& operator+=(float3 v) { return *this = *this + v; }
  constexpr float3& operator-=(float3 v) { return *this = *this - v; }
  constexpr float3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const float3&) const = default;

  constexpr float dot(float3 v) const { return x * v.x + y * v.y + z * v.z; }
  float length() const { return std::sqrt(dot(*this)); }
  // At right angles to both vectors, and the order matters: UNIT_X.cross(UNIT_Y) is UNIT_Z, and
  // the other way round gives NEGATIVE_UNIT_Z. Parallel vectors give zero.
  constexpr float3 cross(float3 v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
  /// Scales to length 1, unless the vector is next to nothing, and returns the length it had.
  float normalise() {
    const float oldLength = length();
    // (0, 3, 4) becomes (0, 0.6, 0.8) and 5 is returned. A zero vector stays as it is, which
    // avoids a division by zero, so a caller can tell from the result whether there was a
    // direction.
    if (oldLength > kMinLength) *this = *this / oldLength;
    return oldLength;
  }

  // Any index other than 0 and 1 gives z.
  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

  static constexpr float kMinLength = 1e-8f;
  // Only declared here, because float3 is not yet a complete type inside its own body. The
  // definitions below are inline, so the header can be included in many places.
  static const float3 ZERO, UNIT_SCALE, UNIT_X, UNIT_Y, UNIT_Z, NEGATIVE_UNIT_X, NEGATIVE_UNIT_Y, NEGATIVE_UNIT_Z;
};

inline constexpr float3 float3::ZERO{};
inline constexpr float3 float3::UNIT_SCALE{1, 1, 1};
inline constexpr float3 float3::UNIT_X{1, 0, 0};
inline constexpr float3 float3::UNIT_Y{0, 1, 0};
inline constexpr float3 float3::UNIT_Z{0, 0, 1};
inline constexpr float3 float3::NEGATIVE_UNIT_X{-1, 0, 0};
inline constexpr float3 float3::NEGATIVE_UNIT_Y{0, -1, 0};
inline constexpr float3 float3::NEGATIVE_UNIT_Z{0, 0, -1};

}  // namespace Math
