#pragma once

/// Notices of what happens in a stage. They go to the level manager, which hands them to the stage's director, or to
/// the current scene, unless they say otherwise.

#include "action/data/item_type.h"
#include "action/data/role_type.h"
#include "framework/game/object_kind.h"
#include "framework/messaging/message.h"
#include "framework/util/string.h"

namespace ActionGame {

/// A character has been created.
struct NotifySpawn : Messaging::MessageOf<NotifySpawn> {
  int uniqueId = kNoObjectId;
};

/// An actor has died. Every game object hears of it, then the level manager, then the scene.
struct NotifyDead : Messaging::MessageOf<NotifyDead> {
  int uniqueId = kNoObjectId;
};

/// Tells an obstacle to disappear.
struct NotifyDestory : Messaging::MessageOf<NotifyDestory> {};

/// Tells a dropped item what it is.
struct SetItem : Messaging::MessageOf<SetItem> {
  ItemType itemType = ItemType::None;
};

/// Names the player's character.
struct NotifySetPlayer : Messaging::MessageOf<NotifySetPlayer> {
  int uniqueId = kNoObjectId;
};

/// The boss has appeared.
struct NotifyBoss : Messaging::MessageOf<NotifyBoss> {
  int bossId = -1;  ///< Its key in the character table, not its unique id.
};

/// The number by which a stage mode is followed has changed.
struct NotifyRoleEvent : Messaging::MessageOf<NotifyRoleEvent> {
  RoleType roleType = RoleType::None;
  int count = 0;       ///< Defence: enemies left in the wave.
  float distance = 0;  ///< Endless: pixels run.
};

/// A stage, or the next zone of the endless run, has been loaded.
struct NotifyLoadStage : Messaging::MessageOf<NotifyLoadStage> {};

enum class GameEventType : int {
  None = -1,
  Named = 1,     ///< Something that the director may be waiting for, such as "grab".
  Tutorial = 4,  ///< A step of the tutorial for the screen to show.
};

/// A scripted event.
struct NotifyGameEvent : Messaging::MessageOf<NotifyGameEvent> {
  int code = -1;  ///< Of a tutorial step.
  GameEventType eventType = GameEventType::None;
  Util::String eventName;  ///< Of a named event.
};

// Reserved kinds, which nothing sends.
struct NotifyGameStart : Messaging::MessageOf<NotifyGameStart> {};
struct NotifyGameEnd : Messaging::MessageOf<NotifyGameEnd> {};

}  // namespace ActionGame
