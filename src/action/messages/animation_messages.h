#pragma once

/// Messages that drive an actor's animation, and those that an animation sends as it plays.

#include "action/data/action_ids.h"
#include "framework/math/float3.h"
#include "framework/messaging/message.h"
#include "framework/util/array.h"
#include "framework/util/string.h"
#include "framework/util/variant.h"

namespace Game {
class GameObject;
}

namespace ActionGame {

/// Gives an actor its sprite definition.
struct SetAnimData : Messaging::MessageOf<SetAnimData> {
  SpriteDataType dataType = SpriteDataType::Invalid;
  Util::String dataName;
  Util::String typeName;  ///< The variant of the pictures, or empty for the plain ones.
  bool useCamera = true;  ///< The sprite is placed through the stage camera.
  bool preloadTextures = true;
};

/// Plays one of the actor's animations.
struct AnimStart : Messaging::MessageOf<AnimStart> {
  Util::String animName;
  bool restart = true;  ///< Start again even if it is the one playing.
};

/// A projectile has come to rest. No component takes it: an animation only ends by itself or by the next one.
struct StopAnim : Messaging::MessageOf<StopAnim> {};

/// An animation that does not loop has passed its last frame.
struct AnimEnd : Messaging::MessageOf<AnimEnd> {
  Util::String animName;
};

/// Hit-stop: the actor's own time stands still for a moment.
struct SetAnimDelay : Messaging::MessageOf<SetAnimDelay> {
  float delay = 0;  ///< Seconds.
};

/// Plays a sound effect if the actor is on or near the screen.
struct NotifyPlayFX : Messaging::MessageOf<NotifyPlayFX> {
  Util::String soundName;
};

/// Launches a projectile of the projectile table.
struct SpawnProjectile : Messaging::MessageOf<SpawnProjectile> {
  Util::String projName;
  bool flipX = false;
  Game::GameObject* owner = nullptr;
  Math::float3 pos;
};

/// Starts a new effect object's animation.
struct NotifyStartCmp : Messaging::MessageOf<NotifyStartCmp> {
  Util::Array<Util::Variant> args;  ///< "name", the animation, and "loop", how often it plays.
};

}  // namespace ActionGame
