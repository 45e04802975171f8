/*
 * Holds the trigonometry and box arithmetic behind the geometry types whose simpler operations are
 * inline in the header.
 */
#include "platform/engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

float Vec2::length() const { return std::hypot(x, y); }

Vec2 Vec2::fromAngle(float degrees) {
  const float radians = degrees * (2 * std::numbers::pi_v<float> / kFullTurn);
  return {std::cos(radians), std::sin(radians)};
}

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
          std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Transform Transform::placement(Vec2 position, float degrees, Vec2 scale) {
  // The angle runs clockwise but fromAngle's counter-clockwise, hence the minus: 90 degrees sends
  // the x axis to about (0, -1) and the y axis, a quarter turn to its left, to (1, 0).
  const Vec2 right = degrees == 0 ? Vec2(1, 0) : Vec2::fromAngle(-degrees);
  return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Rect Transform::apply(const Rect& rect) const {
  const Vec2 corner = apply(rect.origin());
  const Vec2 across = xAxis * rect.width;
  const Vec2 up = yAxis * rect.height;
  // Sides that point left or down pull the corner along. Turned by 90 degrees, a 4 by 2 box has
  // across (0, -4) and up (2, 0), so the result starts 4 below the corner and measures 2 by 4.
  return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
          corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
  constexpr float kFarAway = -1e9f;
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Infinite, NaN and subnormal determinants are turned away along with zero, as dividing by them
  // gives no usable axes.
  if (!std::isnormal(determinant)) return {{}, {}, {kFarAway, kFarAway}};
  Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
  result.origin = -result.applyToDirection(origin);
  return result;
}

}  // namespace Engine
