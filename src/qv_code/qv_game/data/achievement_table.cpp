/*
 * Binds the fields of an achievement row to their names in the table's file, each with the range
 * or kind it is held to. Targets and rewards arrive as comma lists, so `targets` and `rewards`
 * stay empty until `SplitLists` has run.
 */
#include "qv_code/qv_game/data/achievement_table.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

namespace {

// Ten types give the range 0 to 9, which leaves out `None` (-1) and `LastAccepted` (11).
constexpr Property::Range kAchievementType =
    Property::Between(0, kAchievementTypeCount - 1, "a type of achievement, the row's position");

}  // namespace

PUMO_REGISTER_PERSISTENT(qvDataAchievement);

void qvDataAchievement::DefineProperties(Property::PropertyData& table) {
  table.Add("Name", &qvDataAchievement::Name, FieldKind::kCaption);
  table.Add("Desc", &qvDataAchievement::Desc, FieldKind::kCaption);
  table.Add("MaxLevel", &qvDataAchievement::MaxLevel, Property::Between(1, kMostLevels));
  table.Add("CompleteType", &qvDataAchievement::CompleteType, kAchievementType);
  table.Add("CompleteArg", &qvDataAchievement::CompleteArg, Property::AtLeast(1));
  table.Add("RewardType", &qvDataAchievement::RewardType, FieldKind::kAssetType);
  table.Add("RewardArg", &qvDataAchievement::RewardArg, Property::AtLeast(0));
}

PUMO_REGISTER_PERSISTENT(qvDataAchievementList);

void qvDataAchievementList::DefineProperties(Property::PropertyData& table) {
  table.Add("List", &qvDataAchievementList::Rows);
}

// A `CompleteArg` of "10,50,100" becomes {10, 50, 100}, so level 0 has the target 10.
void qvDataAchievementList::SplitLists() {
  for (const auto& [key, row] : Rows) {
    row->targets = SplitNumbers(row->CompleteArg);
    row->rewards = SplitNumbers(row->RewardArg);
  }
}
