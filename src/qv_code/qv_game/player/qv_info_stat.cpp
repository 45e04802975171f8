/*
 * Names the stored fields of the stat tracks, which are kept in two separate lists, and adds up
 * the bonus of whichever tracks it is given.
 */
#include "qv_code/qv_game/player/qv_info_stat.h"

#include "action/data/data_status.h"
#include "framework/property/property_data.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"

PUMO_REGISTER_PERSISTENT(qvInfoStat);

void qvInfoStat::DefineProperties(Property::PropertyData& table) {
  table.Add("DataIndex", &qvInfoStat::DataIndex);
  table.Add("CurStep", &qvInfoStat::CurStep);
  table.Add("CurSpellIndex", &qvInfoStat::CurSpellIndex);
}

PUMO_REGISTER_PERSISTENT(qvInfoStatList);

void qvInfoStatList::DefineProperties(Property::PropertyData& table) {
  table.Add("PumoList", &qvInfoStatList::PumoList);
  table.Add("ZiziList", &qvInfoStatList::ZiziList);
}

DataStatus qvInfoStatList::GetBonus(const Tracks& tracks) {
  DataStatus bonus;
  // Only CurSpellIndex decides what a track adds; CurStep is not read. Without tracks, the result
  // is a default DataStatus.
  for (const auto& [type, stat] : tracks) bonus += qvResourceManager::Instance()->GetSpellStatus(stat->CurSpellIndex);
  return bonus;
}
