#include "qv_code/qv_game/data/stat_table.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

PUMO_REGISTER_PERSISTENT(qvDataStat);

void qvDataStat::DefineProperties(Property::PropertyData& table) {
  table.Add("CharType", &qvDataStat::CharType);
  table.Add("StatType", &qvDataStat::StatType);
  table.Add("Icon", &qvDataStat::Icon, FieldKind::kPicture);
  table.Add("Name", &qvDataStat::Name);
  table.Add("Desc", &qvDataStat::Desc);
  table.Add("SpellStep", &qvDataStat::SpellStep);
  table.Add("CostStep", &qvDataStat::CostStep, Property::AtLeast(0));
}

PUMO_REGISTER_PERSISTENT(qvDataStatList);

void qvDataStatList::DefineProperties(Property::PropertyData& table) { table.Add("List", &qvDataStatList::Rows); }
