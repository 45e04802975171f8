#pragma once

#include "action/data/asset_type.h"
#include "qv_code/qv_game/data/design_table.h"

/// A reward for having won a number of stars over all stages.
class qvDataStar : public Core::RefCount {
  PUMO_CLASS(qvDataStar, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  LocalizedText Title;
  LocalizedText Desc;
  int NextIndex = kNoKey;  ///< Kept in the file; the chain goes by key order.
  int TotalStar = -1;
  AssetType RewardType = AssetType::None;
  int RewardCount = -1;  ///< The amount, or the puzzle piece.

  bool isCollected = false;  ///< Set by the star list just before it shows the row.
};

/// The chain of star rewards, keyed from 0 without gaps.
class qvDataStarList : public KeyedTable<int, qvDataStar> {
  PUMO_CLASS(qvDataStarList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_star.xml";
  static void DefineProperties(Property::PropertyData& table);
};
