#pragma once

#include <array>

#include "action/data/asset_type.h"
#include "qv_code/qv_game/data/design_table.h"

class DataStatus;

/// A rung of the player's experience ladder.
class qvDataLevel : public Core::RefCount {
  PUMO_CLASS(qvDataLevel, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  static constexpr int kRewardCount = 3;

  /// Writes the level's five bonus stats into `status`, and leaves its others alone.
  void GetLevelStatus(DataStatus* status) const;

  int Level = -1;  ///< For designers only, as is `LevelDesc`: the game goes by the key.
  Util::String LevelDesc;
  int LevelExp = 0;    ///< The experience that the level spans.
  int TotalExp = 0;    ///< The experience at which the level ends.
  int TokenPrice = 0;  ///< What the shop asks for a token at this level.

  // Granted on reaching the level.
  std::array<AssetType, kRewardCount> RewardType = {AssetType::None, AssetType::None, AssetType::None};
  std::array<int, kRewardCount> RewardValue = {-1, -1, -1};

  // The level's bonus to the hero's stats.
  float MaxHealth = 0;
  float AttackPower = 0;
  float DefencePower = 0;
  float CriticalStrikeRating = 0;
  float Power = 0;
};

/// The experience ladder, by level number from 1.
class qvDataLevelList : public KeyedTable<int, qvDataLevel> {
  PUMO_CLASS(qvDataLevelList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_level.xml";
  static void DefineProperties(Property::PropertyData& table);
};
