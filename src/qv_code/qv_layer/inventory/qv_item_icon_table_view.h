#pragma once

#include <array>

#include "qv_code/qv_game/data/item_tables.h"
#include "qv_code/qv_layer/common/row_list.h"
#include "qv_code/qv_layer/inventory/qv_item_icon.h"

using qvItemIconTableViewCell = RowCell<qvItemIcon>;

enum class ItemOrder : int { ByGrade = 0, ByLevel = 1 };

/// What stands behind the inventory's grid: the player's equipment in a list for each slot and a list of all, one of
/// which is shown. After a change here the table must be reloaded.
class qvItemIconTableView : public RowSource<qvItemIcon> {
 public:
  /// The lists before it are numbered as the equipment slots are.
  static constexpr int kAllItems = kEquipmentSlotCount;
  static constexpr int kListCount = kAllItems + 1;

  qvItemIconTableView();

  // The lists. They don't own their items, so one must leave here before it leaves the player record.
  /// In the order of their `Uid`.
  void InitItems();
  void RemoveItem(const qvInfoItem* item);
  /// The best come first.
  void SortItem(ItemOrder order);

  /// A number that is no list shows all items.
  void ShowList(int list) { m_shownList = list >= 0 && list < kListCount ? list : kAllItems; }
  const Util::Array<qvInfoItem*>& GetShownItems() const { return m_lists[m_shownList]; }
  /// The mark stays with the item through sorting and filtering. Null takes it away.
  void Select(const qvInfoItem* item) { m_selected = item; }

  int numberOfCellsInTableView(Engine::TableView*) override { return GetShownItems().Size(); }

 private:
  void FillRow(qvItemIcon& icon, int index) override;

  const qvInfoItem* m_selected = nullptr;
  int m_shownList = kAllItems;
  std::array<Util::Array<qvInfoItem*>, kListCount> m_lists;
};
