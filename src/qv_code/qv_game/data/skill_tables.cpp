/*
 * Binds the skill tables to their names and joins them into one object per skill. Skills, their
 * levels and their property values are read as separate lists, and `AttachRows` then uses each
 * row's `BaseSkillKey` to hang it on its skill. `FindLevel` and `GetProperty` look only at what
 * was attached, so before that step they find nothing. The slots on sale stay a table of their own
 * and point to skills by key.
 */
#include "qv_code/qv_game/data/skill_tables.h"

#include "framework/io/log.h"
#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

PUMO_REGISTER_PERSISTENT(qvDataSkillProperty);

void qvDataSkillProperty::DefineProperties(Property::PropertyData& table) {
  table.Add("BaseSkillKey", &qvDataSkillProperty::BaseSkillKey, FieldKind::kSkill);
  table.Add("PropName", &qvDataSkillProperty::PropName, FieldKind::kSkillProperty);
  table.Add("PropValue", &qvDataSkillProperty::PropValue, FieldKind::kSkillPropertyValue);
}

PUMO_REGISTER_PERSISTENT(qvDataSkillPropertyList);

void qvDataSkillPropertyList::DefineProperties(Property::PropertyData& table) {
  table.Add("SkillPropertyList", &qvDataSkillPropertyList::Rows);
}

PUMO_REGISTER_PERSISTENT(qvDataSkillLevel);

void qvDataSkillLevel::DefineProperties(Property::PropertyData& table) {
  table.Add("BaseSkillKey", &qvDataSkillLevel::BaseSkillKey, FieldKind::kSkill);
  table.Add("Level", &qvDataSkillLevel::Level, Property::Between(1, kMaxSkillLevel, "a skill's level"));
  table.Add("Price", &qvDataSkillLevel::Price, Property::AtLeast(0));
  table.Add("ApplySpell", &qvDataSkillLevel::ApplySpell, FieldKind::kSpellOrNone);
  table.Add("Desc", &qvDataSkillLevel::Desc, FieldKind::kDesignersNote);
}

PUMO_REGISTER_PERSISTENT(qvDataSkillLevelList);

void qvDataSkillLevelList::DefineProperties(Property::PropertyData& table) {
  table.Add("SkillLevelList", &qvDataSkillLevelList::Rows);
}

PUMO_REGISTER_PERSISTENT(qvDataSkill);

void qvDataSkill::DefineProperties(Property::PropertyData& table) {
  table.Add("SkillName", &qvDataSkill::SkillName, FieldKind::kCaption);
  table.Add("SkillDesc", &qvDataSkill::SkillDesc, FieldKind::kCaption);
  table.Add("SkillIcon", &qvDataSkill::SkillIcon, FieldKind::kSkillIconOrNone);
  table.Add("SkillStateName", &qvDataSkill::SkillStateName, FieldKind::kStateName);
  table.Add("SkillClassName", &qvDataSkill::SkillClassName, FieldKind::kSkillClass);
}

// The map yields a pointer to its smart pointer, or null for a missing level, hence the test
// before `Get`. The result is a plain pointer that does not keep the row alive by itself.
qvDataSkillLevel* qvDataSkill::FindLevel(int level) const {
  const SmartPtr<qvDataSkillLevel>* row = levels.Find(level);
  return row ? row->Get() : nullptr;
}

// Walks all the rows without stopping at a match, so the last one wins: "CoolTime" given as 5 and
// later as 3 yields "3". An empty result can also mean a row whose value is empty.
Util::String qvDataSkill::GetProperty(std::string_view name) const {
  Util::String value;
  for (const SmartPtr<qvDataSkillProperty>& row : properties) {
    if (row->PropName == name) value = row->PropValue;
  }
  return value;
}

// An icon named "fire" gives "icon_skill/fire.png", or "icon_skill/fire_on.png" for `On`.
Util::String qvDataSkill::GetIconPath(const Util::String& icon, IconLook look) {
  return Util::String::StaticFormat("icon_skill/%s%s.png", icon.AsCharPtr(), look == IconLook::On ? "_on" : "");
}

PUMO_REGISTER_PERSISTENT(qvDataSkillList);

void qvDataSkillList::DefineProperties(Property::PropertyData& table) {
  table.Add("SkillList", &qvDataSkillList::Rows);
}

// All three tables must be loaded first. Nothing is cleared beforehand, so a second call would
// append every property row again. The skills share the row objects with the two lists and do not
// copy them.
void qvDataSkillList::AttachRows(const qvDataSkillPropertyList& properties, const qvDataSkillLevelList& levels) {
  // Returns null after the warning, and both loops then pass over that row and carry on with the
  // next.
  const auto findOwner = [this](int key, const char* kindOfRow) {
    qvDataSkill* skill = Find(key);
    if (!skill) g_warning("qvDataSkillList::AttachRows - a %s row names the unknown skill %d\n", kindOfRow, key);
    return skill;
  };
  // Appending in list order is what lets `GetProperty` treat a later row as the override.
  for (const SmartPtr<qvDataSkillProperty>& row : properties.Rows) {
    if (qvDataSkill* skill = findOwner(row->BaseSkillKey, "property")) skill->properties.Append(row);
  }
  // Levels are filed under the row's own `Level`, so their order in the list does not matter to
  // `FindLevel`.
  for (const SmartPtr<qvDataSkillLevel>& row : levels.Rows) {
    if (qvDataSkill* skill = findOwner(row->BaseSkillKey, "level")) skill->levels.Add(row->Level, row);
  }
}

PUMO_REGISTER_PERSISTENT(qvDataSkillSlot);

void qvDataSkillSlot::DefineProperties(Property::PropertyData& table) {
  table.Add("SkillIndex", &qvDataSkillSlot::SkillIndex, FieldKind::kSkill);
  table.Add("OpenLevel", &qvDataSkillSlot::OpenLevel, FieldKind::kPlayerLevel);
  table.Add("SkillPrice", &qvDataSkillSlot::SkillPrice, Property::AtLeast(0));
}

PUMO_REGISTER_PERSISTENT(qvDataSkillSlotList);

void qvDataSkillSlotList::DefineProperties(Property::PropertyData& table) {
  table.Add("SkillSlotList", &qvDataSkillSlotList::Rows);
}
