/*
 * Describes the two tables behind a defence stage: the timetable of its waves, and the attackers
 * sent over them. The timetable has one row for a defence key, while the attackers are nested
 * maps, by defence key and then by character key.
 */
#include "qv_code/qv_game/data/defence_tables.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

namespace {

constexpr Property::Range kWaveOrOpen =
    Property::AtLeast(qvDataDefence::kOpenEnded, "a wave from 1, or -1 for open-ended");

}  // namespace

PUMO_REGISTER_PERSISTENT(qvDataDefenceStage);

void qvDataDefenceStage::DefineProperties(Property::PropertyData& table) {
  table.Add("play_wave", &qvDataDefenceStage::play_wave, Property::AtLeast(1));
  // At least one second, so that two waves never share a moment.
  table.Add("spawn_interval", &qvDataDefenceStage::spawn_interval, Property::AtLeast(1));
  table.Add("spawn_pattern", &qvDataDefenceStage::spawn_pattern, FieldKind::kSpawnTags);
}

PUMO_REGISTER_PERSISTENT(qvDataDefenceStageList);

void qvDataDefenceStageList::DefineProperties(Property::PropertyData& table) {
  table.Add("List", &qvDataDefenceStageList::Rows);
}

PUMO_REGISTER_PERSISTENT(qvDataDefence);

void qvDataDefence::DefineProperties(Property::PropertyData& table) {
  table.Add("SpawnCount", &qvDataDefence::SpawnCount, Property::AtLeast(0));
  // Both ends count: 3 and 5 cover waves 3, 4 and 5, while 3 and -1 run from wave 3 to the last.
  table.Add("StartWave", &qvDataDefence::StartWave, kWaveOrOpen);
  table.Add("EndWave", &qvDataDefence::EndWave, kWaveOrOpen);
}

PUMO_REGISTER_PERSISTENT(qvDataDefenceList);

void qvDataDefenceList::DefineProperties(Property::PropertyData& table) { table.Add("List", &qvDataDefenceList::Rows); }
