#include "qv_code/qv_game/data/defence_tables.h"

#include "framework/property/property_data.h"

PUMO_REGISTER_PERSISTENT(qvDataDefenceStage);

void qvDataDefenceStage::DefineProperties(Property::PropertyData& table) {
  table.Add("play_wave", &qvDataDefenceStage::play_wave, Property::AtLeast(1));
  table.Add("spawn_interval", &qvDataDefenceStage::spawn_interval, Property::AtLeast(1));
  table.Add("spawn_pattern", &qvDataDefenceStage::spawn_pattern);
}

PUMO_REGISTER_PERSISTENT(qvDataDefenceStageList);

void qvDataDefenceStageList::DefineProperties(Property::PropertyData& table) {
  table.Add("List", &qvDataDefenceStageList::Rows);
}

PUMO_REGISTER_PERSISTENT(qvDataDefence);

void qvDataDefence::DefineProperties(Property::PropertyData& table) {
  table.Add("SpawnCount", &qvDataDefence::SpawnCount, Property::AtLeast(0));
  table.Add("StartWave", &qvDataDefence::StartWave);
  table.Add("EndWave", &qvDataDefence::EndWave);
}

PUMO_REGISTER_PERSISTENT(qvDataDefenceList);

void qvDataDefenceList::DefineProperties(Property::PropertyData& table) { table.Add("List", &qvDataDefenceList::Rows); }
