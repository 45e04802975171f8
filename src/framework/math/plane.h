#pragma once

#include <cmath>

#include "framework/math/float3.h"

namespace Math {

/// The points p for which normal . p + d = 0.
struct plane {
  enum class Side { On = 0, Positive = 1, Negative = 2, Both = 3 };

  float3 normal;
  float d = 0;

  plane() = default;
  plane(float3 normal, float constant) : normal(normal), d(-constant) {}
  plane(float a, float b, float c, float d) : normal(a, b, c), d(d) {}
  plane(float3 normal, float3 point) : normal(normal), d(-normal.dot(point)) {}
  plane(float3 p0, float3 p1, float3 p2) : normal((p1 - p0).cross(p2 - p0)) {
    normal.normalise();
    d = -normal.dot(p0);
  }

  // Changing.
  void redefine(float3 newNormal, float3 point) { *this = plane(newNormal, point); }
  void redefine(float3 p0, float3 p1, float3 p2) { *this = plane(p0, p1, p2); }
  void setSide(float a, float b, float c, float newD) { *this = plane(a, b, c, newD); }
  /// Scales the normal to length 1 without moving the plane, and returns the length it had.
  float normalise() {
    const float length = normal.normalise();
    if (length > float3::kMinLength) d /= length;
    return length;
  }

  // Asking.
  /// Signed, in lengths of the normal.
  float getDistance(float3 point) const { return normal.dot(point) + d; }
  Side getSide(float3 point) const {
    const Side side = getSide(point, float3::ZERO);
    return side == Side::Both ? Side::On : side;
  }
  /// Of a box.
  Side getSide(float3 centre, float3 halfSize) const {
    const float reach =
        std::abs(normal.x * halfSize.x) + std::abs(normal.y * halfSize.y) + std::abs(normal.z * halfSize.z);
    const float distance = getDistance(centre);
    if (distance < -reach) return Side::Negative;
    return distance > reach ? Side::Positive : Side::Both;
  }
  float3 projectVector(float3 v) const { return v - normal * normal.dot(v); }
};

}  // namespace Math
