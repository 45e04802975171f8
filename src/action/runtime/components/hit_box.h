#pragma once

#include <algorithm>

#include "framework/math/float2.h"
#include "framework/math/float3.h"
#include "framework/math/float4.h"

/// A box by its edges, y upwards. Four zeros are no box. Messages carry it as a float4.
struct HitBox {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr HitBox() = default;
  constexpr HitBox(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}
  constexpr HitBox(const Math::float4& edges) : HitBox(edges.x, edges.y, edges.z, edges.w) {}
  constexpr Math::float4 AsFloat4() const { return {left, top, right, bottom}; }

  constexpr bool operator==(const HitBox&) const = default;
  constexpr bool IsNone() const { return *this == HitBox(); }

  /// Boxes that only touch do not overlap. It has no branches, as crowds run it for every pair of actors.
  constexpr bool Overlaps(const HitBox& other) const {
    return (left < other.right) & (right > other.left) & (top > other.bottom) & (bottom < other.top);
  }
  /// The edges count as inside.
  constexpr bool Contains(Math::float2 point) const {
    return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
  }
  constexpr HitBox Intersection(const HitBox& other) const {
    return {std::max(left, other.left), std::min(top, other.top), std::min(right, other.right),
            std::max(bottom, other.bottom)};
  }

  /// From relative to an object at that position into the world, where depth and height add up.
  constexpr HitBox PlacedAt(const Math::float3& position) const {
    const float y = position.y + position.z;
    return {position.x + left, y + top, position.x + right, y + bottom};
  }
  /// Stretched over the way that it is about to move.
  constexpr HitBox SweptBy(float dx, float dy) const {
    return {std::min(left, left + dx), std::max(top, top + dy), std::max(right, right + dx),
            std::min(bottom, bottom + dy)};
  }
  /// Turned counter-clockwise about the object's position. Each edge follows only two of the corners, so the result
  /// can be smaller than the box around all four.
  HitBox Rotated(float degrees) const;
};
