#include "qv_code/qv_game/data/reward_slot_table.h"

#include "framework/property/property_data.h"

PUMO_REGISTER_PERSISTENT(qvDataRewardSlot);

void qvDataRewardSlot::DefineProperties(Property::PropertyData& table) {
  table.Add("Reel01", &qvDataRewardSlot::Reel01);
  table.Add("Reel02", &qvDataRewardSlot::Reel02);
  table.Add("Reel03", &qvDataRewardSlot::Reel03);
  table.Add("Reel04", &qvDataRewardSlot::Reel04);
  table.Add("Reel05", &qvDataRewardSlot::Reel05);
  table.Add("RewardMultiplier", &qvDataRewardSlot::RewardMultiplier, Property::AtLeast(0));
}

PUMO_REGISTER_PERSISTENT(qvDataRewardSlotList);

void qvDataRewardSlotList::DefineProperties(Property::PropertyData& table) {
  table.Add("List", &qvDataRewardSlotList::Rows);
}
