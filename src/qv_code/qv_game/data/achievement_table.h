#pragma once

#include "action/data/asset_type.h"
#include "qv_code/qv_game/data/achievement_type.h"
#include "qv_code/qv_game/data/design_table.h"

/// Something that the game counts, with a target and a reward for each of its levels.
class qvDataAchievement : public Core::RefCount {
  PUMO_CLASS(qvDataAchievement, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  static constexpr int kMostLevels = 3;

  LocalizedText Name;
  LocalizedText Desc;
  int MaxLevel = -1;  ///< How many levels it has.
  AchievementType CompleteType = AchievementType::None;
  Util::String CompleteArg;  ///< The target of each level, with commas: totals, not increments.
  AssetType RewardType = AssetType::None;
  Util::String RewardArg;  ///< The amount of each level's reward, or its puzzle piece.

  // By level from 0. Filled by `qvDataAchievementList::SplitLists`.
  Util::Array<int> targets;
  Util::Array<int> rewards;
};

/// The achievements, one per type and in the types' order. Saves keep their keys.
class qvDataAchievementList : public KeyedTable<int, qvDataAchievement> {
  PUMO_CLASS(qvDataAchievementList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_achievement.xml";
  static void DefineProperties(Property::PropertyData& table);

  /// Fills every row's `targets` and `rewards`, once after loading.
  void SplitLists();
};
