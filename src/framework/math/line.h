#pragma once

#include <cmath>

#include "framework/math/float4.h"

namespace Math {

/// An endless line in space.
struct line {
  point start;
  vector direction;

  /// Finds where the two lines come closest: `pa` on this one, `pb` on the other. False when they are parallel or one
  /// has no direction.
  bool intersect(const line& other, point& pa, point& pb) const {
    constexpr float kTiny = 2.219e-16f;
    const float ownSquare = direction.dot(direction);
    const float otherSquare = other.direction.dot(other.direction);
    const float mixed = direction.dot(other.direction);
    const float denominator = ownSquare * otherSquare - mixed * mixed;
    if (ownSquare < kTiny || otherSquare < kTiny || std::abs(denominator) < kTiny) return false;

    const float4 gap = start - other.start;
    const float along = (gap.dot(other.direction) * mixed - gap.dot(direction) * otherSquare) / denominator;
    pa = pointAt(along);
    pb = other.pointAt((gap.dot(other.direction) + mixed * along) / otherSquare);
    return true;
  }

  /// `along` counts in lengths of the direction.
  point pointAt(float along) const {
    const float4 p = start + direction * along;
    return {p.x, p.y, p.z};
  }
};

}  // namespace Math
