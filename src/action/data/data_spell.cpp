/*
 * Describes the spell table to the property system: a map from key to spell, where each spell
 * nests one block of actor stats and one of skill rates beside its own fields.
 */
#include "action/data/data_spell.h"

#include "action/data/action_field_kinds.h"
#include "framework/property/property_data.h"

PUMO_REGISTER_PERSISTENT(DataSpell);
PUMO_REGISTER_PERSISTENT(DataSpellList);

void DataSpell::DefineProperties(Property::PropertyData& table) {
  table.Add("SpellDesc", &DataSpell::SpellDesc, FieldKind::kDesignersNote);
  // No range stands here, because the block's own fields carry theirs. Those cannot tell shares
  // from amounts: with bUseRelativeStatus, 0.1 means a tenth of the stat.
  table.Add("Status", &DataSpell::Status);
  table.Add("SkillStatus", &DataSpell::SkillStatus);
  table.Add("bUseRelativeStatus", &DataSpell::bUseRelativeStatus);
  table.Add("Heal", &DataSpell::Heal, Property::AtLeast(0));
  table.Add("EnableSuperArmor", &DataSpell::EnableSuperArmor);
  table.Add("EnableIndestruct", &DataSpell::EnableIndestruct);
  table.Add("Scale", &DataSpell::Scale, Property::AtLeast(0));
  table.Add("DefaultSpellTime", &DataSpell::DefaultSpellTime, Property::AtLeast(0));
  table.Add("SpellEffect", &DataSpell::SpellEffect, FieldKind::kSpellEffectOrNone);
  table.Add("SpellEffectOffset", &DataSpell::SpellEffectOffset, FieldKind::kUnread);
  table.Add("HealAttackPowerRatio", &DataSpell::HealAttackPowerRatio, FieldKind::kUnread);
  table.Add("ShowBuffEffect", &DataSpell::ShowBuffEffect);
}

void DataSpellList::DefineProperties(Property::PropertyData& table) { table.Add("MapList", &DataSpellList::MapList); }
