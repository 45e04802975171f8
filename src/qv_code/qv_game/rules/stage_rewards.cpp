#include "qv_code/qv_game/rules/stage_rewards.h"

#include <algorithm>

#include "framework/io/log.h"
#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_game/data/world_table.h"

int StarsForClearTime(const qvDataStage& stage, float seconds) {
  for (int stars = kMaxStarsPerStage; stars > 1; --stars) {
    const int rank = kMaxStarsPerStage - stars;
    if (stage.ClearTimeRank.IsValidIndex(rank) && seconds < stage.ClearTimeRank[rank]) return stars;
  }
  return 1;
}

int ClearBonusBones(const qvDataStage& stage, int stars) {
  const int rank = kMaxStarsPerStage - stars;
  if (stage.ClearBonusBone.IsValidIndex(rank)) return stage.ClearBonusBone[rank];
  g_error("Stage \"%s\" has no ClearBonusBone for %d stars", stage.StageName.AsCharPtr(), stars);
  return 0;
}

int ChallengeRewardItem(const qvDataStage& stage) {
  const auto& groups = stage.RewardGroups;
  return groups.IsEmpty() || groups.Front().IsEmpty() ? kNoKey : groups.Front().Front();
}

ChallengeProgress ClearChallenge(Util::Array<ChallengeState>& challenges, int defenceKey) {
  if (!challenges.IsValidIndex(defenceKey) || !challenges.IsValidIndex(defenceKey + 1)) return ChallengeProgress::None;
  const bool wasCleared = challenges[defenceKey] == ChallengeState::Cleared;
  challenges[defenceKey] = ChallengeState::Cleared;
  if (challenges[defenceKey + 1] == ChallengeState::Locked) challenges[defenceKey + 1] = ChallengeState::Open;
  return wasCleared ? ChallengeProgress::Repeated : ChallengeProgress::FirstClear;
}

std::array<ItemDrop, 3> BoneDrops(int amount) {
  constexpr int kSilver = DroppedBoneValue(ItemType::SilverBone);
  constexpr int kGold = DroppedBoneValue(ItemType::GoldBone);
  return {{{"dogbone", ItemType::Bone, amount % kSilver},
           {"dogbone_silver", ItemType::SilverBone, amount % kGold / kSilver},
           {"dogbone_gold", ItemType::GoldBone, amount / kGold}}};
}

ItemDrop ClockDrop(int zone) {
  constexpr int kFewestClocks = 3;
  return {"clock", ItemType::Clock, std::max(zone, kFewestClocks)};
}
