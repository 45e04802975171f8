/*
 * Declares how a rung of the experience ladder and the list of rungs are read by name, and copies
 * a rung's bonuses into a stat block. Each entry pairs a name with a member and, for most, the
 * values it may hold.
 */
#include "qv_code/qv_game/data/level_table.h"

#include "action/data/data_status.h"
#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

PUMO_REGISTER_PERSISTENT(qvDataLevel);

void qvDataLevel::DefineProperties(Property::PropertyData& table) {
  table.Add("Level", &qvDataLevel::Level, FieldKind::kPlayerLevel);
  table.Add("LevelDesc", &qvDataLevel::LevelDesc, FieldKind::kDesignersNote);
  table.Add("LevelExp", &qvDataLevel::LevelExp, Property::AtLeast(1));
  // `TotalExp` is where the level ends, so a row with `LevelExp` 100 and `TotalExp` 300 starts at
  // 200. The two are declared separately, and nothing here ties one to the other.
  table.Add("TotalExp", &qvDataLevel::TotalExp, Property::AtLeast(0));
  table.Add("TokenPrice", &qvDataLevel::TokenPrice, Property::AtLeast(0));
  table.Add("RewardType", &qvDataLevel::RewardType, FieldKind::kAssetType);
  table.Add("RewardValue", &qvDataLevel::RewardValue,
            Property::AtLeast(-1, "an amount, a skill's key, or -1 for none"));
  table.Add("MaxHealth", &qvDataLevel::MaxHealth, Property::AtLeast(0));
  table.Add("AttackPower", &qvDataLevel::AttackPower, Property::AtLeast(0));
  table.Add("DefencePower", &qvDataLevel::DefencePower, Property::AtLeast(0));
  table.Add("CriticalStrikeRating", &qvDataLevel::CriticalStrikeRating, Property::Between(0, kPerMille));
  table.Add("Power", &qvDataLevel::Power, Property::AtLeast(0));
}

// Assigns rather than adds, so whatever `status` held in these five stats is lost. To sum bonuses,
// fill a separate status and add that.
void qvDataLevel::GetLevelStatus(DataStatus* status) const {
  status->MaxHealth = MaxHealth;
  status->AttackPower = AttackPower;
  status->DefencePower = DefencePower;
  status->CriticalStrikeRating = CriticalStrikeRating;
  status->Power = Power;
}

PUMO_REGISTER_PERSISTENT(qvDataLevelList);

void qvDataLevelList::DefineProperties(Property::PropertyData& table) {
  table.Add("LevelList", &qvDataLevelList::Rows);
}
