/*
 * Binds the columns of the effect notes to fields. Each column is marked `kUnread`, which records
 * that the game does not use its value, yet it is still declared here so that the rows can be
 * loaded whole.
 */
#include "qv_code/qv_game/data/effect_table.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

PUMO_REGISTER_PERSISTENT(qvDataEffect);

void qvDataEffect::DefineProperties(Property::PropertyData& table) {
  table.Add("EffectName", &qvDataEffect::EffectName, FieldKind::kUnread);
  table.Add("EffectDesc", &qvDataEffect::EffectDesc, FieldKind::kUnread);
  table.Add("EffectType", &qvDataEffect::EffectType, FieldKind::kUnread);
  table.Add("EffectFX", &qvDataEffect::EffectFX, FieldKind::kUnread);
  table.Add("LoopCount", &qvDataEffect::LoopCount, FieldKind::kUnread);
}

PUMO_REGISTER_PERSISTENT(qvDataEffectList);

void qvDataEffectList::DefineProperties(Property::PropertyData& table) {
  table.Add("EffectList", &qvDataEffectList::Rows);
}
