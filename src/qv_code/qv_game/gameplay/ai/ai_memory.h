#pragma once

#include "framework/core/ref_count.h"
#include "framework/core/rtti.h"
#include "framework/game/object_kind.h"
#include "framework/math/float3.h"

enum class WalkDirection : int {
  Reverse = -1,  ///< Only as a request: the other way than now.
  Left = 0,
  Right = 1,
};

/// The way that leads along an offset in x. No offset is left.
constexpr WalkDirection DirectionOf(float offset) { return offset > 0 ? WalkDirection::Right : WalkDirection::Left; }

/// What one computer-driven fighter has in mind. Its controller and its AI states all read and write here.
class AIMemory : public Core::RefCount {
  PUMO_CLASS(AIMemory, Core::RefCount);

 public:
  // Walking.
  WalkDirection direction = WalkDirection::Left;
  Math::float3 moveVelocity;
  float moveTargetX = 0;  ///< 0 is none.
  bool blocked = false;   ///< It has walked into an obstacle, and has not turned back yet.

  // Without a target it stays between these. A bound of 0 or less is none.
  float patrolLeft = 0;
  float patrolRight = 0;

  // Fighting.
  int targetId = kNoObjectId;
  float attackRange = 0;  ///< A chase ends this near, along the stage.
  float sightRange = 0;   ///< In a straight line.
};
