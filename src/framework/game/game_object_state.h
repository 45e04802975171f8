#pragma once

#include "framework/math/float3.h"

/// What the components of one game object share: where it is, how it moves and how it is drawn.
///
/// In a position x runs along the stage, y is the ground line and z the height above it; the object is drawn at
/// (x, y + z). In a velocity or an acceleration x runs along the facing instead, so positive is always forwards.
struct GameObjectState {
  Math::float3 acceleration;
  Math::float3 velocity;
  Math::float3 position;
  Math::float3 minVelocity{0, -100, 0};  ///< Only x is a bound.
  Math::float3 maxVelocity;              ///< Only x is a bound.

  bool wallHit = false;      ///< Bouncing or lying after a hit: only attacks that can hit the ground land.
  bool flipX = false;        ///< It faces left.
  bool grounded = false;     ///< It stands on a platform.
  bool skillActive = false;  ///< One of its skill states runs.
  bool gravity = true;       ///< It falls while it is not grounded.
  bool flying = false;       ///< Its AI keeps it hovering, and it cannot be grabbed.

  float scale = 1;
  float rotation = 0;        ///< Degrees, clockwise.
  Math::float3 drawOffset;   ///< x and y move the picture, not the body.
  Math::float3 hoverOffset;  ///< z is the bob of a hovering actor.
  int drawOrder = 0;
};
