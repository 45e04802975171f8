#include "qv_code/qv_game/data/level_table.h"

#include "action/data/data_status.h"
#include "framework/property/property_data.h"

PUMO_REGISTER_PERSISTENT(qvDataLevel);

void qvDataLevel::DefineProperties(Property::PropertyData& table) {
  table.Add("Level", &qvDataLevel::Level);
  table.Add("LevelDesc", &qvDataLevel::LevelDesc);
  table.Add("LevelExp", &qvDataLevel::LevelExp);
  table.Add("TotalExp", &qvDataLevel::TotalExp);
  table.Add("TokenPrice", &qvDataLevel::TokenPrice);
  table.Add("RewardType", &qvDataLevel::RewardType);
  table.Add("RewardValue", &qvDataLevel::RewardValue);
  table.Add("MaxHealth", &qvDataLevel::MaxHealth);
  table.Add("AttackPower", &qvDataLevel::AttackPower);
  table.Add("DefencePower", &qvDataLevel::DefencePower);
  table.Add("CriticalStrikeRating", &qvDataLevel::CriticalStrikeRating);
  table.Add("Power", &qvDataLevel::Power);
}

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
