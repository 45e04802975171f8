/*
 * Hands the game's events and currency movements to the platform bridge, with enums turned into
 * plain integers.
 */
#pragma once

#include "action/data/asset_type.h"
#include "qv_code/qv_game/managers/platform_bridge.h"

/// What the game tells the platform's analytics, which on a desktop collect nothing.
namespace Analytics {

// These numbers themselves cross the bridge, so renumbering an entry changes what is reported.
enum class Event { TutorialStart = 0, TutorialEnd = 1, LevelUp = 2, StageStart = 3, StageClear = 4, StageFail = 5 };

inline void Report(Event event) { PlatformBridge::FB_SendEvent(static_cast<int>(event), nullptr); }

inline void Report(Event event, int parameter) {
  // A local array, so the pointer passed on is good only until this function returns.
  const Util::Array<Util::String> parameters{Util::String::FromInt(parameter)};
  PlatformBridge::FB_SendEvent(static_cast<int>(event), &parameters);
}

inline void Earn(AssetType currency, const Util::String& reason, int amount) {
  PlatformBridge::FB_EarnAsset(static_cast<int>(currency), reason, amount);
}

inline void Spend(AssetType currency, const Util::String& reason, int amount) {
  PlatformBridge::FB_SpendAsset(static_cast<int>(currency), reason, amount);
}

}  // namespace Analytics
