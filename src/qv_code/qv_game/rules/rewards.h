#pragma once

#include <optional>

#include "action/data/asset_type.h"
#include "qv_code/qv_game/data/achievement_type.h"

class qvDataAchievement;
class qvDataLevel;
class qvDataStar;
class qvInfoAchievement;

/// What the player earns in the menus: for a level, an achievement or collected stars. Nothing here saves the record.

/// An amount of a currency, a puzzle piece or a skill.
struct Reward {
  static constexpr int kNoValue = -1;

  /// How many things it is: a puzzle piece is one, whatever its number.
  int GetCount() const { return kind == AssetType::Puzzle ? 1 : value; }

  AssetType kind = AssetType::None;
  int value = kNoValue;  ///< The amount, or which piece or skill.
};

/// A skill, and a reward without a kind or a value, grant nothing.
void GrantReward(Reward reward);
/// Bones, rubies and silver tokens are added, and potions refilled. A level's other rewards are only for show.
void GrantLevelRewards(const qvDataLevel& level);
/// Those of every level above `previous` up to `reached`, lowest first: a big gain may pass more than one.
void GrantLevelRewards(int previous, int reached);

// Achievements.
/// That of the step that the player is at.
Reward GetAchievementReward(const qvInfoAchievement& progress, const qvDataAchievement& row);
/// Lets the reward wait, if the step's target has been reached.
void CheckAchievementTarget(qvInfoAchievement& progress, const qvDataAchievement& row);
/// Moves on to the next step, and gives the reward for the caller to grant. None when no reward waits.
std::optional<Reward> ClaimAchievement(AchievementType type);

// The chain of star rewards.
/// Null once all have been claimed.
const qvDataStar* GetNextStarStep();
Reward GetStarReward(const qvDataStar& step);
bool CanClaimStarReward();
/// Moves on to the next step, and gives the reward for the caller to grant. None while stars are lacking.
std::optional<Reward> ClaimStarReward();
