#pragma once

#include "platform/engine/color.h"

namespace Engine {

class Canvas;
class Node;

/// How one scene gives way to the next. The default is a cut.
struct Transition {
  enum class Kind { Fade, RadialWipe };

  Kind kind = Kind::Fade;
  float duration = 0;
  Color3 color;

  static constexpr Transition fade(float seconds, Color3 through = kBlack) { return {Kind::Fade, seconds, through}; }
  /// Uncovers the new scene counter-clockwise, from twelve o'clock.
  static constexpr Transition radialWipe(float seconds) { return {Kind::RadialWipe, seconds, {}}; }

  void draw(Canvas& canvas, Node& outgoing, Node& incoming, float progress) const;
};

}  // namespace Engine
