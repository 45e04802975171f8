/*
 * Names the stored fields of the hero's skill slots, and tells whether a skill is waiting to be
 * bought. That answer combines the slot's purchase flag, the opening level in the slot table and
 * the level in the player record, so it can change with each of them.
 */
#include "qv_code/qv_game/player/qv_info_skill_slot.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/skill_tables.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"

PUMO_REGISTER_PERSISTENT(qvInfoSkillSlot);

void qvInfoSkillSlot::DefineProperties(Property::PropertyData& table) {
  table.Add("SkillDataIndex", &qvInfoSkillSlot::SkillDataIndex);
  table.Add("SkillLevel", &qvInfoSkillSlot::SkillLevel);
  table.Add("IsBuy", &qvInfoSkillSlot::IsBuy);
}

PUMO_REGISTER_PERSISTENT(qvInfoSkillSlotList);

void qvInfoSkillSlotList::DefineProperties(Property::PropertyData& table) {
  table.Add("SkillSlotList", &qvInfoSkillSlotList::SkillSlotList);
}

bool qvInfoSkillSlotList::IsNew() const {
  for (const auto& [key, slot] : SkillSlotList) {
    // The last skill is in no tree, so it is never on sale.
    if (slot->IsBuy || slot->SkillDataIndex == kLastHeroSkill) continue;
    const qvDataSkillSlot* offer = DesignTable<qvDataSkillSlotList>().Find(slot->SkillDataIndex);
    // Reaching the level is enough: an OpenLevel of 5 counts from UserLevel 5 on. A skill without
    // a row in the slot table is passed over.
    if (offer && offer->OpenLevel <= PlayerRecord().UserLevel) return true;
  }
  return false;
}
