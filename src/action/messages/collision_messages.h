#pragma once

/// Messages that move an actor's body and tell actors that they touch.
///
/// A box is (left, top, right, bottom) with y upwards; four zeros are no box.

#include "action/data/action_ids.h"
#include "framework/game/object_kind.h"
#include "framework/math/float2.h"
#include "framework/math/float3.h"
#include "framework/math/float4.h"
#include "framework/messaging/message.h"

namespace ActionGame {

/// Puts the actor's physics body somewhere else.
struct SetPos : Messaging::MessageOf<SetPos> {
  Math::float3 pos;
  bool stopMove = false;  ///< Also end a push that MoveBy began.
};

/// Pushes the physics body along the stage until it passes a point.
struct MoveBy : Messaging::MessageOf<MoveBy> {
  Math::float3 pos;  ///< The point, not a distance. Only x counts.
};

/// Sets how fast the actor falls.
struct NotifyChangeGravity : Messaging::MessageOf<NotifyChangeGravity> {
  float gravity = 0;  ///< Pixels per second squared, downwards.
};

/// The boxes of the animation frame that has just begun, relative to the actor.
struct SetCollInfo : Messaging::MessageOf<SetCollInfo> {
  Math::float4 bodyBox;
  Math::float4 attackBox;
  int attackIndex = kNoAttack;
  Math::float2 anchor;  ///< The sprite's anchor in points.
};

/// Switches the actor's collision on or off.
struct SetUseCollision : Messaging::MessageOf<SetUseCollision> {
  bool enable = false;
};

enum class HitTest : int {
  Box = 0,
  Point = 1,
};

/// Asks whether a box or a point of the world touches the actor's body.
struct CheckDamageBox : Messaging::MessageOf<CheckDamageBox> {
  HitTest mode = HitTest::Box;
  Math::float4 box;
  Math::float2 point;
  bool hit = false;     ///< Reply.
  Math::float3 hitPos;  ///< Reply: the centre of the overlap.
};

/// Asks for the actor's body box.
struct GetDamageBox : Messaging::MessageOf<GetDamageBox> {
  Math::float4 worldBox;  ///< Reply.
  Math::float4 localBox;  ///< Reply: turned with the actor, relative to it.
  bool enabled = true;    ///< Reply: its collision is on.
};

/// Two bodies touch. Both get the same message, the other one first.
struct HitObject : Messaging::MessageOf<HitObject> {
  int uniqueId = kNoObjectId;  ///< The actor that found the contact.
  int otherId = kNoObjectId;
};

/// Lets the actor's attack hit again those it has already hit.
struct NotifyResetHitList : Messaging::MessageOf<NotifyResetHitList> {};

// Reserved kinds, which nothing sends.
struct HitWall : Messaging::MessageOf<HitWall> {};
struct NotifyProjInfo : Messaging::MessageOf<NotifyProjInfo> {};
struct NotifyCollision : Messaging::MessageOf<NotifyCollision> {};
struct NotifyTargetInfo : Messaging::MessageOf<NotifyTargetInfo> {};

}  // namespace ActionGame
