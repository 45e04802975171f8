/*
 * Sorts the player's equipment into one list for each slot and one of all, and fills the grid's
 * tiles from the list that is shown. InitItems builds the lists, SortItem orders them all, and
 * FillRow reads whichever is chosen, so a change of list needs no new sort.
 */
#include "qv_code/qv_layer/inventory/qv_item_icon_table_view.h"

#include <algorithm>

#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/rules/equipment.h"

namespace {

constexpr Engine::Size kCellSize{150, 150};

// These overlap: by grade, ten levels weigh as much as one step of rarity.
constexpr int kFirstWeight = 10000;
constexpr int kSecondWeight = 1000;

// By grade, rarity 3 at level 5 gives 30000 + 5000 = 35000, and so does rarity 2 at level 15.
int GetSortKey(const qvDataItem& row, ItemOrder order) {
  const int rarity = static_cast<int>(row.Rairity);
  return order == ItemOrder::ByGrade ? rarity * kFirstWeight + row.RequiredLevel * kSecondWeight
                                     : row.RequiredLevel * kFirstWeight + rarity * kSecondWeight;
}

}  // namespace

qvItemIconTableView::qvItemIconTableView() : RowSource(kItemIconLayout, kCellSize) {}

void qvItemIconTableView::InitItems() {
  m_lists = {};
  for (const auto& [uid, item] : PlayerRecord().Items->ItemList) {
    const int slot = GetEquipmentSlot(*item);
    if (slot == kNoEquipmentSlot) continue;
    m_lists[slot].Append(item);
    m_lists[kAllItems].Append(item);
  }
}

void qvItemIconTableView::RemoveItem(const qvInfoItem* item) {
  for (Util::Array<qvInfoItem*>& list : m_lists) list.Erase(item);
  // The mark is compared by address, so it must not outlive the item.
  if (m_selected == item) m_selected = nullptr;
}

void qvItemIconTableView::SortItem(ItemOrder order) {
  // The list of all holds what the slot lists hold, so one pass sets the keys for every list.
  for (qvInfoItem* item : m_lists[kAllItems]) {
    if (const qvDataItem* row = item->GetRow()) item->SortKey = GetSortKey(*row, order);
  }
  for (Util::Array<qvInfoItem*>& list : m_lists) std::stable_sort(list.begin(), list.end(), qvInfoItem::Compare);
}

void qvItemIconTableView::FillRow(qvItemIcon& icon, int index) {
  qvInfoItem* item = GetShownItems()[index];
  icon.SetInfoItem(item, /*showEquipped=*/true);
  icon.SetSelected(item == m_selected);
  icon.setName(Util::String::StaticFormat("cell%d", index));
}
