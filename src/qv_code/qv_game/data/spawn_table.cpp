/*
 * Binds the names in the spawn file to the fields of a zone and of the zone list. Monster keys are
 * marked as such, and counts start at 0.
 */
#include "qv_code/qv_game/data/spawn_table.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

PUMO_REGISTER_PERSISTENT(qvDataSpawn);

void qvDataSpawn::DefineProperties(Property::PropertyData& table) {
  table.Add("SpawnIndex", &qvDataSpawn::SpawnIndex, FieldKind::kMonster);
  table.Add("SpawnCount", &qvDataSpawn::SpawnCount, Property::AtLeast(0));
  table.Add("BossIndex", &qvDataSpawn::BossIndex, FieldKind::kMonster);
}

PUMO_REGISTER_PERSISTENT(qvDataSpawnList);

void qvDataSpawnList::DefineProperties(Property::PropertyData& table) {
  table.Add("SpawnList", &qvDataSpawnList::Rows);
}
