#include "qv_code/qv_game/data/effect_table.h"

#include "framework/property/property_data.h"

PUMO_REGISTER_PERSISTENT(qvDataEffect);

void qvDataEffect::DefineProperties(Property::PropertyData& table) {
  table.Add("EffectName", &qvDataEffect::EffectName);
  table.Add("EffectDesc", &qvDataEffect::EffectDesc);
  table.Add("EffectType", &qvDataEffect::EffectType);
  table.Add("EffectFX", &qvDataEffect::EffectFX);
  table.Add("LoopCount", &qvDataEffect::LoopCount);
}

PUMO_REGISTER_PERSISTENT(qvDataEffectList);

void qvDataEffectList::DefineProperties(Property::PropertyData& table) {
  table.Add("EffectList", &qvDataEffectList::Rows);
}
