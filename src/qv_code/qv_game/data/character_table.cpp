#include "qv_code/qv_game/data/character_table.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

PUMO_REGISTER_PERSISTENT(qvDataCharacter);

void qvDataCharacter::DefineProperties(Property::PropertyData& table) {
  table.Add("CharName", &qvDataCharacter::CharName);
  table.Add("SpriteName", &qvDataCharacter::SpriteName);
  table.Add("CharDesc", &qvDataCharacter::CharDesc);
  table.Add("CtrlClass", &qvDataCharacter::CtrlClass);
  table.Add("CharGrade", &qvDataCharacter::CharGrade);
  table.Add("CharType", &qvDataCharacter::CharType);
  table.Add("CharScale", &qvDataCharacter::CharScale);
  table.Add("IconName", &qvDataCharacter::IconName, FieldKind::kPicture);
  table.Add("BaseStatusChar", &qvDataCharacter::BaseStatusChar);
  table.Add("SpellIndex", &qvDataCharacter::SpellIndex);
  table.Add("Status", &qvDataCharacter::Status);
  table.Add("GiveBone", &qvDataCharacter::GiveBone, Property::AtLeast(0));
  table.Add("GiveExp", &qvDataCharacter::GiveExp, Property::AtLeast(0));
  table.Add("SkillIndexList", &qvDataCharacter::SkillIndexList);
}

PUMO_REGISTER_PERSISTENT(qvDataCharacterList);

void qvDataCharacterList::DefineProperties(Property::PropertyData& table) {
  table.Add("CharList", &qvDataCharacterList::Rows);
}
