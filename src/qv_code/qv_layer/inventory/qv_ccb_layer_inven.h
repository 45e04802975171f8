#pragma once

#include <array>

#include "qv_code/qv_layer/common/layer_with_user_bar.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/tab_button_group.h"
#include "qv_code/qv_layer/inventory/qv_item_icon_table_view.h"

inline const LayoutFile kInvenLayout{"ccb_data/inven.ccbi"};

class qvItemCard;

/// The inventory: the player's items in a grid, what the hero wears and gains by it, and a card with the item that was
/// tapped last, which can be put on, taken off or sold.
class qvCCBLayerInven : public LayerWithUserBar, public Engine::TableViewDelegate {
 public:
  // The names that its layouts use. A stat's name is its suffix after kStatNames.
  static constexpr const char* kSortSelector = "onSortItem";
  static constexpr const char* kHelpSelector = "onHelpStat";
  static constexpr const char* kStatNames = "txtName";

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  /// Hears the answer to a sale, and consumes nothing.
  bool HandleMessage(const SmartPtr<Messaging::Message>& message) override;
  void tableCellTouched(Engine::TableView* table, Engine::TableViewCell* cell) override;

  qvUserInfo* GetUserBar() const { return m_userBar; }

  // Showing the player record.
  /// What the worn items add to the hero's stats.
  void CalcItemStat();
  /// The count of items, and the balances.
  void UpdateInven();

 private:
  /// The button beside Sell.
  enum class Offer { Nothing, Equip, Remove };

  struct CaptionedButton {
    void SetVisible(bool visible) const;

    Engine::MenuItemImage* button = nullptr;
    Engine::Label* caption = nullptr;
  };

  // The labels stand in the order of `Stat`.
  static constexpr int kMainStatCount = 4;
  static constexpr int kBonusCount = 8;

  void AddGrid();
  void ConnectSlots();
  void ShowMainStats();
  void ShowWornItems();
  /// Puts an item on the card, or none, and marks it in the grid.
  void Select(qvInfoItem* item, Offer offer);
  void ShowOffer(Offer offer);
  void OnEquipmentChanged();
  void RewindGrid();
  void ReloadGrid();
  void Sort(ItemOrder order);
  void SellSelectedItem();

  // Buttons. Those of the slots, the tabs and the help texts say by their tag which they are.
  void onBack();
  void onSlot(Engine::Ref* sender);
  void onEquip();
  void onRemove();
  void onSell();
  void onSortItem(Engine::Ref* sender);
  void onSortGrade() { Sort(ItemOrder::ByGrade); }
  void onSortLevel() { Sort(ItemOrder::ByLevel); }
  void onHelpStat(Engine::Ref* sender);

  qvItemIconTableView m_items;
  Engine::Node* m_gridArea = nullptr;
  Engine::TableView* m_grid = nullptr;
  Engine::Node* m_emptyNote = nullptr;
  Engine::Label* m_itemCount = nullptr;
  std::array<Engine::MenuItemImage*, qvItemIconTableView::kListCount> m_tabButtons{};
  TabButtonGroup m_tabs;

  qvItemCard* m_card = nullptr;
  CaptionedButton m_equip;
  CaptionedButton m_remove;
  CaptionedButton m_sell;

  std::array<qvItemIcon*, kEquipmentSlotCount> m_slots{};
  std::array<Engine::Label*, kBonusCount> m_statNames{};
  std::array<Engine::Label*, kMainStatCount> m_mainStats{};
  std::array<Engine::Label*, kBonusCount> m_bonuses{};

  Engine::Node* m_help = nullptr;
  Engine::Label* m_helpTitle = nullptr;
  Engine::Label* m_helpText = nullptr;
};
