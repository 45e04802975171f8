/*
 * Turns a hit box with plain trigonometry.
 */
#include "action/runtime/components/hit_box.h"

#include <cmath>
#include <numbers>

HitBox HitBox::Rotated(float degrees) const {
  if (degrees == 0) return *this;
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  // Left and top come from the two turned left corners, right and bottom from the two right ones,
  // each as the outermost value.
  return {std::min(left * cos - top * sin, left * cos - bottom * sin),
          std::max(left * sin + top * cos, left * sin + bottom * cos),
          std::max(right * cos - top * sin, right * cos - bottom * sin),
          std::min(right * sin + top * cos, right * sin + bottom * cos)};
}
