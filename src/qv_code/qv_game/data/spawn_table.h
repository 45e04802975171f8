#pragma once

#include "qv_code/qv_game/data/design_table.h"

/// Who stands in one zone of the endless run. Both lists have an entry per type of spawn point.
class qvDataSpawn : public Core::RefCount {
  PUMO_CLASS(qvDataSpawn, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  Util::Array<Util::String> SpawnIndex;  ///< The character keys to draw from, with commas.
  Util::Array<int> SpawnCount;           ///< How many stand at each point of the type.
  int BossIndex = kNoKey;
};

/// The zones of the endless run, from 0.
class qvDataSpawnList : public KeyedTable<int, qvDataSpawn> {
  PUMO_CLASS(qvDataSpawnList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_spawn.xml";
  static void DefineProperties(Property::PropertyData& table);
};
