#pragma once

/// What the stage modes pay.

#include <array>

#include "action/data/item_type.h"
#include "framework/util/array.h"
#include "qv_code/qv_game/player/qv_info_world.h"

class qvDataStage;

/// 1 to 3. A threshold has to be beaten, not met; one that the stage lacks cannot be.
int StarsForClearTime(const qvDataStage& stage, float seconds);
/// The bones for a clear with that many stars. A missing entry is reported, and pays nothing.
int ClearBonusBones(const qvDataStage& stage, int stars);

/// The key of the item that clearing a defence stage earns; `kNoKey` when the stage names none.
int ChallengeRewardItem(const qvDataStage& stage);

enum class ChallengeProgress { None, Repeated, FirstClear };
/// Marks a challenge as cleared and opens the next. The last one has no next, and stays open for good.
ChallengeProgress ClearChallenge(Util::Array<ChallengeState>& challenges, int defenceKey);

/// A number of like items that fall to the floor.
struct ItemDrop {
  const char* animName;
  ItemType item;
  int count;
};
/// An amount of bones by its digits: plain, silver and gold.
std::array<ItemDrop, 3> BoneDrops(int amount);
/// What the boss of a zone of the endless run leaves behind.
ItemDrop ClockDrop(int zone);
