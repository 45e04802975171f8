#pragma once

#include "platform/host/display.h"

/// Points, sizes and rectangles. Screen space has its origin at the bottom left, y up, one point to a picture pixel.
namespace Engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float right, float up) : x(right), y(up) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  bool operator==(const Vec2&) const = default;

  float length() const;
  /// The unit vector that is turned counter-clockwise from the x axis by this many degrees.
  static Vec2 fromAngle(float degrees);
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float wide, float high) : width(wide), height(high) {}

  constexpr Vec2 center() const { return {width / 2, height / 2}; }
  bool operator==(const Size&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float left, float bottom, float wide, float high) : x(left), y(bottom), width(wide), height(high) {}
  constexpr Rect(Vec2 corner, Size extent) : Rect(corner.x, corner.y, extent.width, extent.height) {}
  constexpr explicit Rect(Size extent) : Rect({}, extent) {}

  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 center() const { return origin() + size().center(); }
  constexpr float maxX() const { return x + width; }
  constexpr float maxY() const { return y + height; }
  constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
  bool operator==(const Rect&) const = default;

  /// Edges count as inside.
  constexpr bool contains(Vec2 point) const {
    return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
  }
  /// Empty when the two don't overlap.
  Rect intersection(const Rect& other) const;
};

/// A 2D affine map, as the images of the two axes and of the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static constexpr Transform translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
  /// Scales, then turns clockwise, then moves.
  static Transform placement(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 applyToDirection(Vec2 v) const {
    return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y};
  }
  constexpr Vec2 apply(Vec2 point) const { return applyToDirection(point) + origin; }
  /// The upright box around the mapped rectangle.
  Rect apply(const Rect& rect) const;

  /// The map that applies `inner` first and this one second.
  constexpr Transform operator*(const Transform& inner) const {
    return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), apply(inner.origin)};
  }
  /// A map that flattens everything has no inverse; it gets one that sends every point far away.
  Transform inverse() const;
};

constexpr Size kDesignSize{Host::kDesignWidth, Host::kDesignHeight};
constexpr Vec2 kAnchorCenter{0.5f, 0.5f};
constexpr Vec2 kAnchorBottomLeft{0, 0};
constexpr Vec2 kAnchorTopLeft{0, 1};
constexpr float kFullTurn = 360;

}  // namespace Engine
