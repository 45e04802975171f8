/*
 * Turns the outcome of a stage into stars, bones, an item key or things to drop, and moves the
 * list of challenges forward. The clear time gives the stars, and these in turn pick the bonus.
 * Only ClearChallenge changes what it is given; the rest compute a value for the caller to grant
 * or spawn.
 */
#include "qv_code/qv_game/rules/stage_rewards.h"

#include <algorithm>

#include "action/data/blueprint_type.h"
#include "framework/io/log.h"
#include "platform/engine/code_name.h"
#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_game/data/world_table.h"

namespace {

// The looks of what falls to the floor.
using Engine::CodeName;
const CodeName kBoneLook{CodeName::ObjectAnimation, "dogbone", {BlueprintType::kItem}};
const CodeName kSilverBoneLook{CodeName::ObjectAnimation, "dogbone_silver", {BlueprintType::kItem}};
const CodeName kGoldBoneLook{CodeName::ObjectAnimation, "dogbone_gold", {BlueprintType::kItem}};
const CodeName kClockLook{CodeName::ObjectAnimation, "clock", {BlueprintType::kItem}};

}  // namespace

int StarsForClearTime(const qvDataStage& stage, float seconds) {
  // Three stars are checked against entry 0 and two against entry 1. With entries 60 and 90, a
  // time of 75 fails the first and beats the second, which gives two stars; exactly 90 gives one.
  for (int stars = kMaxStarsPerStage; stars > 1; --stars) {
    const int rank = kMaxStarsPerStage - stars;
    if (stage.ClearTimeRank.IsValidIndex(rank) && seconds < stage.ClearTimeRank[rank]) return stars;
  }
  return 1;
}

int ClearBonusBones(const qvDataStage& stage, int stars) {
  // The best rating comes first in the table: three stars read entry 0, one star reads entry 2.
  const int rank = kMaxStarsPerStage - stars;
  if (stage.ClearBonusBone.IsValidIndex(rank)) return stage.ClearBonusBone[rank];
  g_error("Stage \"%s\" has no ClearBonusBone for %d stars", stage.StageName.AsCharPtr(), stars);
  return 0;
}

int ChallengeRewardItem(const qvDataStage& stage) {
  const auto& groups = stage.RewardGroups;
  // It is always the first item of the first group; there is no draw here.
  return groups.IsEmpty() || groups.Front().IsEmpty() ? kNoKey : groups.Front().Front();
}

ChallengeProgress ClearChallenge(Util::Array<ChallengeState>& challenges, int defenceKey) {
  if (!challenges.IsValidIndex(defenceKey) || !challenges.IsValidIndex(defenceKey + 1)) return ChallengeProgress::None;
  // Read before the state is overwritten, since it tells a first clear from a repeated one.
  const bool wasCleared = challenges[defenceKey] == ChallengeState::Cleared;
  challenges[defenceKey] = ChallengeState::Cleared;
  // Only a locked successor is opened, so repeating an old challenge does not undo a later clear.
  if (challenges[defenceKey + 1] == ChallengeState::Locked) challenges[defenceKey + 1] = ChallengeState::Open;
  return wasCleared ? ChallengeProgress::Repeated : ChallengeProgress::FirstClear;
}

// If a silver bone were worth 10 and a gold one 100, 234 would fall as 4 plain, 3 silver and 2
// gold. The parts add up to the amount only while gold is a multiple of silver.
std::array<ItemDrop, 3> BoneDrops(int amount) {
  constexpr int kSilver = DroppedBoneValue(ItemType::SilverBone);
  constexpr int kGold = DroppedBoneValue(ItemType::GoldBone);
  return {{{kBoneLook.Name(), ItemType::Bone, amount % kSilver},
           {kSilverBoneLook.Name(), ItemType::SilverBone, amount % kGold / kSilver},
           {kGoldBoneLook.Name(), ItemType::GoldBone, amount / kGold}}};
}

ItemDrop ClockDrop(int zone) {
  constexpr int kFewestClocks = 3;
  // Zones up to 3 leave 3 clocks, and zone 5 leaves 5.
  return {kClockLook.Name(), ItemType::Clock, std::max(zone, kFewestClocks)};
}
