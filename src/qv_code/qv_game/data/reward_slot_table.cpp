/*
 * Binds the five reels and the multiplier of a slot machine payout to their names, along with the
 * list of payouts.
 */
#include "qv_code/qv_game/data/reward_slot_table.h"

#include "framework/property/property_data.h"

namespace {

// Covers -1 to 9, so the wild symbol 0 is accepted as well.
constexpr Property::Range kReel =
    Property::Between(qvDataRewardSlot::kAnySymbol, qvDataRewardSlot::kLastSymbol, "a symbol, or -1 for any");

}  // namespace

PUMO_REGISTER_PERSISTENT(qvDataRewardSlot);

void qvDataRewardSlot::DefineProperties(Property::PropertyData& table) {
  table.Add("Reel01", &qvDataRewardSlot::Reel01, kReel);
  table.Add("Reel02", &qvDataRewardSlot::Reel02, kReel);
  table.Add("Reel03", &qvDataRewardSlot::Reel03, kReel);
  table.Add("Reel04", &qvDataRewardSlot::Reel04, kReel);
  table.Add("Reel05", &qvDataRewardSlot::Reel05, kReel);
  table.Add("RewardMultiplier", &qvDataRewardSlot::RewardMultiplier, Property::AtLeast(0));
}

PUMO_REGISTER_PERSISTENT(qvDataRewardSlotList);

void qvDataRewardSlotList::DefineProperties(Property::PropertyData& table) {
  // Keys must agree with `KeyOfRun`: symbol 1 takes 0 to 3 for runs of two to five, symbol 2 takes
  // 4 to 6 for runs of three to five, and symbol 3 starts at 7.
  table.Add("List", &qvDataRewardSlotList::Rows);
}
