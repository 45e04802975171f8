/*
 * Binds the columns of a fighter's row to fields and gives the rule for most of them, so that
 * wrong keys and ranges show up in the data and not in a stage.
 */
#include "qv_code/qv_game/data/character_table.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

PUMO_REGISTER_PERSISTENT(qvDataCharacter);

void qvDataCharacter::DefineProperties(Property::PropertyData& table) {
  table.Add("CharName", &qvDataCharacter::CharName, FieldKind::kDesignersNote);
  table.Add("SpriteName", &qvDataCharacter::SpriteName, FieldKind::kCharacterSprite);
  table.Add("CharDesc", &qvDataCharacter::CharDesc, FieldKind::kDesignersNote);
  table.Add("CtrlClass", &qvDataCharacter::CtrlClass, FieldKind::kControllerClass);
  table.Add("CharGrade", &qvDataCharacter::CharGrade, FieldKind::kUnread);
  table.Add("CharType", &qvDataCharacter::CharType, FieldKind::kLookOrNone);
  table.Add("CharScale", &qvDataCharacter::CharScale, Property::AtLeast(0));
  table.Add("IconName", &qvDataCharacter::IconName, FieldKind::kPicture);
  // A key of this same table, or -1 for a row that uses its own `Status` and skills.
  table.Add("BaseStatusChar", &qvDataCharacter::BaseStatusChar, FieldKind::kCharacterOrNone);
  table.Add("SpellIndex", &qvDataCharacter::SpellIndex, FieldKind::kSpellOrNone);
  table.Add("Status", &qvDataCharacter::Status);
  // Not below 0, as the number is dropped by digits: 123 is 3 bones, 2 silver ones and 1 gold one.
  table.Add("GiveBone", &qvDataCharacter::GiveBone, Property::AtLeast(0));
  table.Add("GiveExp", &qvDataCharacter::GiveExp, Property::AtLeast(0));
  // Position decides the slot, so a gap must be written as -1: {5, -1, 7} puts 5 in the attack
  // slot, leaves the evade slot empty and puts 7 in slot 0.
  table.Add("SkillIndexList", &qvDataCharacter::SkillIndexList, FieldKind::kSkillOrNone);
}

PUMO_REGISTER_PERSISTENT(qvDataCharacterList);

void qvDataCharacterList::DefineProperties(Property::PropertyData& table) {
  table.Add("CharList", &qvDataCharacterList::Rows);
}
