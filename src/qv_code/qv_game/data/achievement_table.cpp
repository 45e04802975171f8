#include "qv_code/qv_game/data/achievement_table.h"

#include "framework/property/property_data.h"

PUMO_REGISTER_PERSISTENT(qvDataAchievement);

void qvDataAchievement::DefineProperties(Property::PropertyData& table) {
  table.Add("Name", &qvDataAchievement::Name);
  table.Add("Desc", &qvDataAchievement::Desc);
  table.Add("MaxLevel", &qvDataAchievement::MaxLevel, Property::Between(1, kMostLevels));
  table.Add("CompleteType", &qvDataAchievement::CompleteType);
  table.Add("CompleteArg", &qvDataAchievement::CompleteArg);
  table.Add("RewardType", &qvDataAchievement::RewardType);
  table.Add("RewardArg", &qvDataAchievement::RewardArg);
}

PUMO_REGISTER_PERSISTENT(qvDataAchievementList);

void qvDataAchievementList::DefineProperties(Property::PropertyData& table) {
  table.Add("List", &qvDataAchievementList::Rows);
}

void qvDataAchievementList::SplitLists() {
  for (const auto& [key, row] : Rows) {
    row->targets = SplitNumbers(row->CompleteArg);
    row->rewards = SplitNumbers(row->RewardArg);
  }
}
