#pragma once

/// Notices for the HUD. They go to the current scene.

#include "action/data/item_type.h"
#include "framework/game/object_kind.h"
#include "framework/math/float3.h"
#include "framework/messaging/message.h"

namespace ActionGame {

/// An actor's health has changed. The level manager hears of it too, after the scene.
struct UINotifyDamage : Messaging::MessageOf<UINotifyDamage> {
  int uniqueId = kNoObjectId;
  float hpRatio = 1;
  float damage = 0;  ///< 0 when it was no hit that changed it.
  Math::float3 hitPos;
  bool critical = false;
  int hp = 0;
  int maxHp = 0;
};

/// Shows or hides the combo counter.
struct UIShowCombo : Messaging::MessageOf<UIShowCombo> {
  bool show = false;
  int combo = 0;
};

/// The player has picked up a dropped item.
struct UINotifyGetItem : Messaging::MessageOf<UINotifyGetItem> {
  ItemType itemType = ItemType::None;
  Math::float3 pos;
};

/// The player has completed a step of an achievement.
struct NotifyAchievement : Messaging::MessageOf<NotifyAchievement> {
  int achievementId = -1;
};

// Reserved kinds, which nothing sends.
struct UINotifyDollar : Messaging::MessageOf<UINotifyDollar> {};
struct UIEnable : Messaging::MessageOf<UIEnable> {};
struct UINotifyInGameRestart : Messaging::MessageOf<UINotifyInGameRestart> {};
struct UINotifyPvpPlayerCreate : Messaging::MessageOf<UINotifyPvpPlayerCreate> {};
struct UINotifyMonsterCreate : Messaging::MessageOf<UINotifyMonsterCreate> {};

}  // namespace ActionGame
