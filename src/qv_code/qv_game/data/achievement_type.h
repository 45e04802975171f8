#pragma once

/// What an achievement counts. The achievement table holds one row per type, in this order.
enum class AchievementType : int {
  None = -1,
  Stars = 0,
  Kills = 1,
  EquipmentGained = 2,
  PlayerLevel = 3,  ///< Progress is set to the level reached, not added up.
  ChallengesCleared = 4,
  SlotSpins = 5,
  BonesGained = 6,
  ItemsSold = 7,
  SkillUpgrades = 8,
  Counters = 9,
  LastAccepted = 11,  ///< 10 and 11 make progress like the others, but nothing reports them.
};

/// How many types the game reports.
inline constexpr int kAchievementTypeCount = 10;
