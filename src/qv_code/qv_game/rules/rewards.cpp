/*
 * Works out what the player has earned from levels, achievements and stars. CheckAchievementTarget
 * moves a step from Running to RewardWaiting, and ClaimAchievement leads on to the next step or to
 * Finished. Both claim functions advance the progress and return the reward without paying it, so
 * the caller has to hand it to GrantReward.
 */
#include "qv_code/qv_game/rules/rewards.h"

#include "framework/io/log.h"
#include "qv_code/qv_game/data/achievement_table.h"
#include "qv_code/qv_game/data/star_table.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/rules/currency.h"

void GrantReward(Reward reward) {
  if (reward.value == Reward::kNoValue) return;
  if (reward.kind == AssetType::Puzzle) {
    GameInfo().AddPuzzle(reward.value);
  } else {
    GrantCurrency(reward.kind, reward.value, "reward_etc");
  }
}

void GrantLevelRewards(const qvDataLevel& level) {
  for (int place = 0; place < qvDataLevel::kRewardCount; ++place) {
    switch (const AssetType kind = level.RewardType[place]) {
      case AssetType::Bone:
      case AssetType::Ruby:
      case AssetType::SilverToken: GrantCurrency(kind, level.RewardValue[place], "reward_levelup"); break;
      // RewardValue is not read for potions: the stock is filled up to kFullPotions, and a larger
      // one stays as it is.
      case AssetType::Potion: PlayerRecord().MaxPotion(); break;
      default: break;
    }
  }
}

void GrantLevelRewards(int previous, int reached) {
  for (const auto& [key, level] : DesignTable<qvDataLevelList>().Rows) {
    // The level before is left out and the one reached is included: from 3 to 5, levels 4 and 5
    // pay.
    if (key > previous && key <= reached) GrantLevelRewards(*level);
  }
}

Reward GetAchievementReward(const qvInfoAchievement& progress, const qvDataAchievement& row) {
  // CurLevel counts from 0. A step without an entry gives kNoValue, for which GrantReward does
  // nothing.
  const bool hasStep = progress.CurLevel >= 0 && progress.CurLevel < row.rewards.Size();
  return {row.RewardType, hasStep ? row.rewards[progress.CurLevel] : Reward::kNoValue};
}

void CheckAchievementTarget(qvInfoAchievement& progress, const qvDataAchievement& row) {
  if (progress.ProgType != AchievementProgress::Running) return;
  // The count of levels stands still while a reward waits, and at the top level nothing would move it again.
  if (row.CompleteType == AchievementType::PlayerLevel) {
    progress.ProgressData = std::max(progress.ProgressData, PlayerRecord().UserLevel);
  }
  const std::optional<int> target = progress.GetTarget(&row);
  if (target && progress.ProgressData >= *target) progress.ProgType = AchievementProgress::RewardWaiting;
}

std::optional<Reward> ClaimAchievement(AchievementType type) {
  qvInfoAchievement* progress = PlayerRecord().Achievements->Find(type);
  if (!progress || progress->ProgType != AchievementProgress::RewardWaiting) return {};
  const qvDataAchievement* row = DesignTable<qvDataAchievementList>().Find(progress->DataIndex);
  if (!row) return {};
  // Paid as nothing and marked finished, a step that the row has lost would take its reward away for good, so the
  // progress stays as it is until the row has the step again.
  if (progress->CurLevel >= row->MaxLevel || !row->rewards.IsValidIndex(progress->CurLevel)) {
    g_error("ClaimAchievement: %s has no step %d in the row %d, which the player's save has reached\n",
            qvDataAchievementList::kFileName, progress->CurLevel + 1, progress->DataIndex);
    return {};
  }

  // Must be read before CurLevel moves on, or it would be the reward of the next step.
  const Reward reward = GetAchievementReward(*progress, *row);
  // With a MaxLevel of 3 the steps are 0, 1 and 2, so claiming step 2 finishes the achievement.
  if (progress->CurLevel < row->MaxLevel - 1) {
    ++progress->CurLevel;
    progress->ProgType = AchievementProgress::Running;
    // ProgressData is carried over and may already meet the next target, in which case the next
    // reward waits at once.
    CheckAchievementTarget(*progress, *row);
  } else {
    progress->CurLevel = row->MaxLevel - 1;
    progress->ProgType = AchievementProgress::Finished;
  }
  return reward;
}

const qvDataStar* GetNextStarStep() { return DesignTable<qvDataStarList>().RowAt(PlayerRecord().LastCollectStarIndex); }

Reward GetStarReward(const qvDataStar& step) { return {step.RewardType, step.RewardCount}; }

bool CanClaimStarReward() {
  const qvDataStar* step = GetNextStarStep();
  return step && PlayerRecord().Worlds->GetTotalStars() >= step->TotalStar;
}

std::optional<Reward> ClaimStarReward() {
  if (!CanClaimStarReward()) return {};
  // Taken before the index moves, since GetNextStarStep then points at the following row. The
  // stars are not used up and count towards that step too.
  const Reward reward = GetStarReward(*GetNextStarStep());
  ++PlayerRecord().LastCollectStarIndex;
  return reward;
}
