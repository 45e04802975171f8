#include "action/data/data_spell.h"

#include "framework/property/property_data.h"

PUMO_REGISTER_PERSISTENT(DataSpell);
PUMO_REGISTER_PERSISTENT(DataSpellList);

void DataSpell::DefineProperties(Property::PropertyData& table) {
  table.Add("SpellDesc", &DataSpell::SpellDesc);
  table.Add("Status", &DataSpell::Status);
  table.Add("SkillStatus", &DataSpell::SkillStatus);
  table.Add("bUseRelativeStatus", &DataSpell::bUseRelativeStatus);
  table.Add("Heal", &DataSpell::Heal);
  table.Add("EnableSuperArmor", &DataSpell::EnableSuperArmor);
  table.Add("EnableIndestruct", &DataSpell::EnableIndestruct);
  table.Add("Scale", &DataSpell::Scale);
  table.Add("DefaultSpellTime", &DataSpell::DefaultSpellTime, Property::AtLeast(0));
  table.Add("SpellEffect", &DataSpell::SpellEffect);
  table.Add("SpellEffectOffset", &DataSpell::SpellEffectOffset);
  table.Add("HealAttackPowerRatio", &DataSpell::HealAttackPowerRatio);
  table.Add("ShowBuffEffect", &DataSpell::ShowBuffEffect);
}

void DataSpellList::DefineProperties(Property::PropertyData& table) { table.Add("MapList", &DataSpellList::MapList); }
