#pragma once

#include "framework/math/matrix33.h"

namespace Math {

/// A rotation, when its length is 1. Angles are in radians.
struct quaternion {
  float w = 1;
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr quaternion() = default;
  constexpr quaternion(float w, float x, float y, float z) : w(w), x(x), y(y), z(z) {}
  constexpr quaternion(float w, float3 v) : quaternion(w, v.x, v.y, v.z) {}

  // Other forms of the rotation.
  void FromRotationMatrix(const matrix33& rotation);
  void ToRotationMatrix(matrix33& rotation) const;
  void FromAngleAxis(float angle, float3 axis);
  void ToAngleAxis(float& angle, float3& axis) const;
  void FromAxes(float3 xAxis, float3 yAxis, float3 zAxis);
  void FromAxes(const float3 axes[3]) { FromAxes(axes[0], axes[1], axes[2]); }
  void ToAxes(float3& outX, float3& outY, float3& outZ) const;
  void ToAxes(float3 axes[3]) const { ToAxes(axes[0], axes[1], axes[2]); }
  float3 xAxis() const { return *this * float3::UNIT_X; }
  float3 yAxis() const { return *this * float3::UNIT_Y; }
  float3 zAxis() const { return *this * float3::UNIT_Z; }

  // The turn about z, x and y. Reprojected, it is the angle of a rotated axis seen in the plane of that turn.
  float getRoll(bool reproject = true) const;
  float getPitch(bool reproject = true) const;
  float getYaw(bool reproject = true) const;

  // Arithmetic.
  quaternion operator+(const quaternion& q) const { return {w + q.w, Vector() + q.Vector()}; }
  quaternion operator-(const quaternion& q) const { return {w - q.w, Vector() - q.Vector()}; }
  quaternion operator-() const { return {-w, -Vector()}; }
  quaternion operator*(float scale) const { return {w * scale, Vector() * scale}; }
  friend quaternion operator*(float scale, const quaternion& q) { return q * scale; }
  quaternion operator*(const quaternion& q) const;
  /// Rotates the vector.
  float3 operator*(float3 v) const;
  bool operator==(const quaternion&) const = default;
  /// Whether both are the same rotation, to within an angle.
  bool equals(const quaternion& q, float tolerance) const;
  float Dot(const quaternion& q) const { return w * q.w + Vector().dot(q.Vector()); }
  /// The squared length.
  float Norm() const { return Dot(*this); }
  /// Returns the norm it had.
  float normalise();
  quaternion Inverse() const;
  quaternion UnitInverse() const { return {w, -Vector()}; }
  /// Of a pure quaternion.
  quaternion Exp() const;
  /// Of a unit quaternion.
  quaternion Log() const;

  // Interpolation, from p at t = 0 to q at t = 1.
  static quaternion Slerp(float t, const quaternion& p, const quaternion& q, bool shortestPath = false);
  static quaternion SlerpExtraSpins(float t, const quaternion& p, const quaternion& q, int spins);
  static quaternion nlerp(float t, const quaternion& p, const quaternion& q, bool shortestPath = false);
  /// The control points at q1 for `Squad`.
  static void Intermediate(const quaternion& q0, const quaternion& q1, const quaternion& q2, quaternion& a,
                           quaternion& b);
  static quaternion Squad(float t, const quaternion& p, const quaternion& a, const quaternion& b, const quaternion& q,
                          bool shortestPath = false);

  static constexpr float ms_fEpsilon = 1e-3f;
  static const quaternion ZERO, IDENTITY;

 private:
  float3 Vector() const { return {x, y, z}; }
};

inline constexpr quaternion quaternion::ZERO{0, 0, 0, 0};
inline constexpr quaternion quaternion::IDENTITY{};

}  // namespace Math
