#pragma once

#include "qv_code/qv_game/data/design_table.h"

enum class StatOwner : int {
  None = -1,
  Hero = 0,
  Companion = 1,
};

/// A stat of the hero or of his companion that the player raises, step by step, for bones.
class qvDataStat : public Core::RefCount {
  PUMO_CLASS(qvDataStat, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  static constexpr int kStepCount = 5;

  StatOwner CharType = StatOwner::None;
  int StatType = -1;  ///< The key of the stat's progress among its owner's in the player record.
  Util::String Icon;
  LocalizedText Name;
  LocalizedText Desc;
  Util::Array<int> SpellStep;  ///< Entry i is the spell whose stats count once step i + 1 is bought.
  Util::Array<int> CostStep;   ///< Entry i is the price of step i + 1.
};

/// The stats that can be raised. Saves keep their keys.
class qvDataStatList : public KeyedTable<int, qvDataStat> {
  PUMO_CLASS(qvDataStatList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_stat.xml";
  static void DefineProperties(Property::PropertyData& table);
};
