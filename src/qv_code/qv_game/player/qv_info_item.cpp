/*
 * Names the stored fields of an item and of the inventory, and answers two questions about them.
 * An item stores only the key of its design row, so GetRow searches the item table on each call.
 */
#include "qv_code/qv_game/player/qv_info_item.h"

#include <algorithm>

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/item_tables.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"

PUMO_REGISTER_PERSISTENT(qvInfoItem);

void qvInfoItem::DefineProperties(Property::PropertyData& table) {
  table.Add("Uid", &qvInfoItem::Uid);
  table.Add("DataIndex", &qvInfoItem::DataIndex);
}

const qvDataItem* qvInfoItem::GetRow() const { return DesignTable<qvDataItemList>().Find(DataIndex); }

PUMO_REGISTER_PERSISTENT(qvInfoItemList);

void qvInfoItemList::DefineProperties(Property::PropertyData& table) {
  table.Add("ItemList", &qvInfoItemList::ItemList);
}

bool qvInfoItemList::IsNew() const {
  // The search stops at the first marked item, and an empty inventory gives false.
  return std::any_of(ItemList.begin(), ItemList.end(), [](const auto& entry) { return entry.value->IsNewItem; });
}
