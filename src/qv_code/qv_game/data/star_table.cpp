/*
 * Binds the names in the star reward file to the fields of a row and of the list, with the values
 * they may hold. `isCollected` is not bound, as it is worked out while the game runs.
 */
#include "qv_code/qv_game/data/star_table.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

PUMO_REGISTER_PERSISTENT(qvDataStar);

void qvDataStar::DefineProperties(Property::PropertyData& table) {
  table.Add("Title", &qvDataStar::Title, FieldKind::kCaption);
  table.Add("Desc", &qvDataStar::Desc, FieldKind::kCaption);
  table.Add("NextIndex", &qvDataStar::NextIndex, FieldKind::kUnread);
  table.Add("TotalStar", &qvDataStar::TotalStar, Property::AtLeast(0));
  table.Add("RewardType", &qvDataStar::RewardType, FieldKind::kAssetType);
  table.Add("RewardCount", &qvDataStar::RewardCount, Property::AtLeast(0));
}

PUMO_REGISTER_PERSISTENT(qvDataStarList);

void qvDataStarList::DefineProperties(Property::PropertyData& table) { table.Add("List", &qvDataStarList::Rows); }
