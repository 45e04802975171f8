#pragma once

#include <array>

#include "action/data/role_type.h"
#include "qv_code/qv_game/data/design_table.h"
#include "qv_code/qv_game/data/table_keys.h"

/// A playable stage: its mode, its map and music, and what clearing it earns.
class qvDataStage : public Core::RefCount {
  PUMO_CLASS(qvDataStage, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  /// Splits the three reward texts into their number lists, once after loading.
  void InitStage();
  /// The character that `StageData` names for the boss badge, or `kNoKey`.
  int GetBadgeCharacter() const;

  Util::String StageName;  ///< For designers only, as are `StageIndex` and `StageDesc`.
  int StageIndex = -1;
  Util::String StageDesc;
  int ApplyLevel = -1;  ///< Of the characters that the map places, the hero aside.
  RoleType RollType = RoleType::None;
  float LimitedTime = 0;              ///< In seconds.
  Util::Array<Util::String> MapList;  ///< One map, or the three that an endless run cycles through.
  Util::String BGFile;
  Util::String BGMFile;
  Util::String StageData;  ///< "BossIndex=KEY" for a boss badge; in a defence stage, the defence key.

  // Earned by clearing a kill-all stage.
  Util::Array<float> ClearTimeRank;  ///< The seconds to beat for three stars, and for two.
  Util::Array<int> ClearBonusBone;   ///< For three stars, two and one.
  int ClearBonusExp = 0;
  Util::String StrRewardPuzzleIndex;  ///< Puzzle pieces; the first is granted.
  int CutSceneIndex = kNoKey;

  /// Groups of item-set keys for the treasure box. In a defence stage, the first number is the reward's item key.
  Util::Array<Util::String> StrRewardList;
  Util::String StrRewardProb;  ///< One weight per group.

  // Filled by `InitStage`.
  Util::Array<int> RewardPuzzles;
  Util::Array<Util::Array<int>> RewardGroups;
  Util::Array<int> RewardWeights;
};

/// Every stage, by stage key.
class qvDataWorld : public KeyedTable<int, qvDataStage> {
  PUMO_CLASS(qvDataWorld, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_world.xml";
  static void DefineProperties(Property::PropertyData& table);

  /// Runs `InitStage` on every stage and fills `TileImages`, once after loading.
  void InitStages();

  /// Per world, the tile pictures to load before play.
  std::array<Util::Array<Util::String>, kWorldCount> TileImages;
};
