#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

/// The plane of a rig is that of SVG: x runs the way the figure faces, y runs down, the feet stand on the origin and
/// angles are in degrees, clockwise.
namespace Pack::Cast {

struct Point {
  double x = 0;
  double y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const Point&) const = default;

  double Length() const { return std::hypot(x, y); }
  /// The unit vector a quarter turn clockwise from this one.
  Point Normal() const { return Length() > 0 ? Point{-y, x} * (1 / Length()) : Point{0, 1}; }
};

template <class T>
T Mix(const T& from, const T& to, double share) {
  return from + (to - from) * share;
}

/// An upright rectangle. One without area stands for none.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static Box Around(Point centre, Point half) {
    return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
  }
  bool operator==(const Box&) const = default;

  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
  bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
  Box Moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  Box RoundedOut() const { return {std::floor(left), std::floor(top), std::ceil(right), std::ceil(bottom)}; }
  Box Joined(const Box& other) const {
    if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
};

/// A frame of reference: where its axes point and where its origin lies.
struct Transform {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  /// Stretches, then turns, then moves.
  static Transform Of(Point origin, double degrees, Point scale) {
    const double radians = degrees * std::numbers::pi / 180;
    const Point along{std::cos(radians), std::sin(radians)};
    return {along * scale.x, along.Normal() * scale.y, origin};
  }
  bool operator==(const Transform&) const = default;

  Point Turn(Point vector) const { return xAxis * vector.x + yAxis * vector.y; }
  Point Apply(Point point) const { return origin + Turn(point); }
  Transform operator*(const Transform& inner) const {
    return {Turn(inner.xAxis), Turn(inner.yAxis), Apply(inner.origin)};
  }

  /// The upright box around a circle of this frame.
  Box Around(Point centre, double radius) const {
    return Box::Around(Apply(centre), Point{std::hypot(xAxis.x, yAxis.x), std::hypot(xAxis.y, yAxis.y)} * radius);
  }
  /// The upright box around a box of this frame.
  Box Around(const Box& box) const {
    const Point half{box.Width() / 2, box.Height() / 2};
    return Box::Around(Apply(Point{box.left, box.top} + half),
                       {std::abs(xAxis.x) * half.x + std::abs(yAxis.x) * half.y,
                        std::abs(xAxis.y) * half.x + std::abs(yAxis.y) * half.y});
  }
};

/// A parabola from one point to another.
struct Curve {
  Point from;
  Point control;
  Point to;

  /// The curve whose middle lies `bulge` to the right of the straight way.
  static Curve Bulging(Point from, Point to, double bulge) {
    return {from, Mix(from, to, 0.5) + (to - from).Normal() * (2 * bulge), to};
  }
  bool operator==(const Curve&) const = default;

  Point At(double share) const { return Mix(Mix(from, control, share), Mix(control, to, share), share); }
  Point NormalAt(double share) const { return (Mix(control, to, share) - Mix(from, control, share)).Normal(); }
};

}  // namespace Pack::Cast
