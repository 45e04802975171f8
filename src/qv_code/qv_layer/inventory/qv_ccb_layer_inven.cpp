/*
 * Runs the inventory screen: a grid of owned items, a card for the chosen one, the worn equipment
 * and the hero's stats. A touch on a grid cell or a worn slot puts an item on the card, and the
 * equip, remove and sell buttons act on whatever the card holds. Changes of equipment go through
 * OnEquipmentChanged, which redraws the slots, the grid and the bonuses. A sale takes two steps, a
 * question in a popup and then its answer, which comes back as a message.
 */
#include "qv_code/qv_layer/inventory/qv_ccb_layer_inven.h"

#include <string>

#include "action/messages/menu_messages.h"
#include "platform/engine/actions.h"
#include "platform/engine/label.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/game_text.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/rules/equipment.h"
#include "qv_code/qv_layer/common/button_tag.h"
#include "qv_code/qv_layer/common/qv_item_card.h"
#include "qv_code/qv_layer/common/qv_user_info.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_layer/common/table_views.h"

using Util::String;

namespace {

constexpr int kColumns = 3;
constexpr float kHelpFadeSeconds = 1;
/// How the layout's members spell the stats, in the order of `Stat`.
constexpr const char* kStatSuffixes[] = {"HP", "ATK", "DEF", "CRI", "MS", "AS", "CT", "BP"};

// The constant is there for its initialiser, which registers the loader when the program starts.
const bool kRegistered = Engine::registerLoader<qvCCBLayerInven>("CCBLayerInvenLoader", Engine::Timelines::Withheld);

}  // namespace

// The caption is a node of its own beside the button, so hiding the button alone would leave its
// text behind.
void qvCCBLayerInven::CaptionedButton::SetVisible(bool visible) const {
  button->setVisible(visible);
  caption->setVisible(visible);
}

void qvCCBLayerInven::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("ccbUser", m_userBar);
  bind.Member("nodeTableItem", m_gridArea);
  bind.Member("nodeEmpty", m_emptyNote);
  bind.Member("txtInvenCount", m_itemCount);
  bind.Members("btnSort%d", m_tabButtons);

  bind.Member("ccbItemCard", m_card);
  bind.Member("btnEquip", m_equip.button);
  bind.Member("labelEquip", m_equip.caption);
  bind.Member("btnRemove", m_remove.button);
  bind.Member("labelRemove", m_remove.caption);
  bind.Member("btnSell", m_sell.button);
  bind.Member("labelSell", m_sell.caption);

  bind.Members("ccbEquipItem%02d", m_slots);
  for (int stat = 0; stat < kBonusCount; ++stat) {
    // Names are put together from a prefix and the stat's suffix: stat 1 gives "txtATK" for the
    // hero's own value and "txtAddATK" for the bonus. The suffixes must therefore stay in the
    // order of Stat.
    bind.Member(std::string(kStatNames) + kStatSuffixes[stat], m_statNames[stat]);
    // The main stats come first in Stat, and those after them have only a name and a bonus.
    if (stat < kMainStatCount) bind.Member(std::string("txt") + kStatSuffixes[stat], m_mainStats[stat]);
    bind.Member(std::string("txtAdd") + kStatSuffixes[stat], m_bonuses[stat]);
  }
  bind.Member("nodeHelp", m_help);
  bind.Member("labelHelpStat", m_helpTitle);
  bind.Member("labelHelpStatDesc", m_helpText);

  bind.Selector("onBack", &qvCCBLayerInven::onBack);
  bind.Selector("onEquip", &qvCCBLayerInven::onEquip);
  bind.Selector("onRemove", &qvCCBLayerInven::onRemove);
  bind.Selector("onSell", &qvCCBLayerInven::onSell);
  bind.Selector(kSortSelector, &qvCCBLayerInven::onSortItem);
  bind.Selector("onSortGrade", &qvCCBLayerInven::onSortGrade);
  bind.Selector("onSortLevel", &qvCCBLayerInven::onSortLevel);
  bind.Selector(kHelpSelector, &qvCCBLayerInven::onHelpStat);
}

void qvCCBLayerInven::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  AddGrid();
  m_tabs.AddAll(m_tabButtons);
  m_tabs.Select(qvItemIconTableView::kAllItems);

  m_equip.caption->setString(GameText(TextId::Equip));
  m_remove.caption->setString(GameText(TextId::Unequip));
  m_sell.caption->setString(GameText(TextId::Sell));
  // A name label's tag is its help topic, numbered as for the senders that onHelpStat reads.
  for (Engine::Label* name : m_statNames) name->setString(GameText(InventoryHelpTitle(name->getTag())));
  m_card->setVisible(false);
  ShowOffer(Offer::Nothing);
  m_help->setVisible(false);

  ConnectSlots();
  ShowWornItems();
  ShowMainStats();
  CalcItemStat();
  UpdateInven();
}

void qvCCBLayerInven::AddGrid() {
  // The grid takes its cells from m_items, so the list is filled before the grid is made.
  m_items.InitItems();
  MultiColumnTableView* grid = MultiColumnTableView::create(&m_items, m_gridArea->getContentSize());
  grid->setVerticalFillOrder(Engine::TableView::VerticalFillOrder::TopDown);
  grid->setDelegate(this);
  grid->setColCount(kColumns);
  m_gridArea->addChild(grid);
  // ReloadGrid works on m_grid, so this has to be set before the call.
  m_grid = grid;
  ReloadGrid();
}

void qvCCBLayerInven::ConnectSlots() {
  for (int slot = 0; slot < kEquipmentSlotCount; ++slot) {
    Engine::MenuItemImage& button = m_slots[slot]->GetButton();
    button.setVisible(true);
    // onSlot reads this tag back to find the slot that was touched.
    button.setTag(slot);
    button.setSelectorName("onSlot");
    button.setCallback([this](Engine::Ref* sender) { onSlot(sender); });
  }
}

bool qvCCBLayerInven::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  const auto* reply = message->As<ActionGame::NotifyPopupReturn>();
  // Only a Yes to the sell question sells. The message goes on to the base class in either case,
  // and its answer is the one returned.
  if (reply && reply->popupId == Popup::ConfirmSell && reply->answer == PopupAnswer::Yes) SellSelectedItem();
  return LayerWithUserBar::HandleMessage(message);
}

// The hero

void qvCCBLayerInven::ShowWornItems() {
  for (int slot = 0; slot < kEquipmentSlotCount; ++slot) {
    // Clearing comes first, so a slot whose item was taken off does not keep the old picture.
    m_slots[slot]->Clear();
    if (qvInfoItem* item = GetWornItem(slot)) {
      m_slots[slot]->SetInfoItem(item, /*showEquipped=*/false);
      m_slots[slot]->setVisible(true);
    }
  }
}

void qvCCBLayerInven::ShowMainStats() {
  // Items are left out of this sum; what they add stands beside it in the labels that CalcItemStat
  // fills.
  const DataStatus own = PlayerRecord().BaseStatus + PlayerRecord().LevelStatus;
  for (int stat = 0; stat < kMainStatCount; ++stat) {
    m_mainStats[stat]->setString(String::FromInt(static_cast<int>(own.Get(static_cast<Stat>(stat)))));
  }
}

void qvCCBLayerInven::CalcItemStat() {
  // The totals are worked out afresh before they are read, otherwise the labels would show the
  // equipment from before the change.
  PlayerRecord().CalcItemStatus();
  for (int stat = 0; stat < kBonusCount; ++stat) {
    const float bonus = PlayerRecord().ItemStatus.Get(static_cast<Stat>(stat));
    // A stat without a bonus hides its label instead of showing "+0".
    m_bonuses[stat]->setVisible(bonus > 0);
    m_bonuses[stat]->setString(String::StaticFormat("+%d", static_cast<int>(bonus)));
  }
}

void qvCCBLayerInven::onHelpStat(Engine::Ref* sender) {
  const int topic = TagOf(sender);
  m_helpTitle->setString(GameText(InventoryHelpTitle(topic)));
  m_helpText->setString(GameText(InventoryHelpBody(topic)));

  m_help->setVisible(true);
  m_help->setOpacity(0);
  // The texts inside the help node fade with it only when opacity is passed down to children.
  m_help->setCascadeOpacityEnabled(true);
  // A second tap may come while the last fade still runs, and two fades would fight over the
  // opacity.
  m_help->stopAllActions();
  Engine::FadeIn* fadeIn = Engine::FadeIn::create(kHelpFadeSeconds);
  // The reverse of a fade-in is a fade-out, so the help is gone after two seconds. The node stays
  // visible, but at opacity 0.
  m_help->runAction(Engine::Sequence::create({fadeIn, fadeIn->reverse()}));
}

// The grid

void qvCCBLayerInven::UpdateInven() {
  const qvInfoUser& player = PlayerRecord();
  m_itemCount->setString(String::StaticFormat("%d / %d", player.Items->ItemList.Size(), player.InventorySize));
  Screen::RefreshAssets();
}

void qvCCBLayerInven::ReloadGrid() {
  reloadTalbeViewNoScroll(m_grid);
  // This looks at the list on show, so an empty tab brings up the note even when other tabs have
  // items.
  m_emptyNote->setVisible(m_items.GetShownItems().IsEmpty());
}

// This goes before a change of the list. Afterwards it would fill cells that nobody sees, and use up their "new" marks.
void qvCCBLayerInven::RewindGrid() { setTalbeViewContentOffsetWithCellIndex(m_grid, 0, 0, /*centre=*/false); }

void qvCCBLayerInven::onSortItem(Engine::Ref* sender) {
  const int list = TagOf(sender);
  RewindGrid();
  m_items.ShowList(list);
  m_tabs.Select(list);
  ReloadGrid();
}

void qvCCBLayerInven::Sort(ItemOrder order) {
  RewindGrid();
  m_items.SortItem(order);
  ReloadGrid();
}

// The card

void qvCCBLayerInven::tableCellTouched(Engine::TableView*, Engine::TableViewCell* cell) {
  const auto* iconCell = dynamic_cast<qvItemIconTableViewCell*>(cell);
  // The cast also gives null for a null cell, which ends here too.
  if (!iconCell) return g_error("qvCCBLayerInven::tableCellTouched - the cell is of another table\n");
  if (const qvItemIcon* icon = iconCell->row) Select(icon->GetInfoItem(), Offer::Equip);
}

// This does not go through Select, so the item selected in the grid stays as it was.
void qvCCBLayerInven::onSlot(Engine::Ref* sender) {
  m_card->SetInfoItem(m_slots[TagOf(sender)]->GetInfoItem());
  ShowOffer(Offer::Remove);
}

// Keeps the card, the buttons and the grid's selection in step. A null item with Offer::Nothing
// clears them, as after a sale.
void qvCCBLayerInven::Select(qvInfoItem* item, Offer offer) {
  m_card->SetInfoItem(item);
  ShowOffer(offer);
  m_items.Select(item);
  ReloadGrid();
}

void qvCCBLayerInven::ShowOffer(Offer offer) {
  m_equip.SetVisible(offer == Offer::Equip);
  m_remove.SetVisible(offer == Offer::Remove);
  // Selling is offered beside both Equip and Remove, and onSell is what turns down a worn item.
  m_sell.SetVisible(offer != Offer::Nothing);
}

void qvCCBLayerInven::onEquip() {
  const qvInfoItem* item = m_card->GetInfoItem();
  // An empty card counts as NoChange, which shows no popup and redraws nothing.
  const Wearing result = item ? WearItem(*item) : Wearing::NoChange;
  if (result == Wearing::LevelTooLow) qvUtilManager::ShowCommonPopup(Popup::LevelTooLowToEquip);
  if (result == Wearing::Done) OnEquipmentChanged();
}

void qvCCBLayerInven::onRemove() {
  const qvInfoItem* item = m_card->GetInfoItem();
  if (!item) return;
  TakeOffItem(*item);
  // The card still holds the item, which can now be put on again.
  ShowOffer(Offer::Equip);
  OnEquipmentChanged();
}

void qvCCBLayerInven::OnEquipmentChanged() {
  ShowWornItems();
  ReloadGrid();
  CalcItemStat();
  UpdateInven();
}

// Nothing is sold here. The popup shows the price, and SellSelectedItem does the work once the
// answer arrives. A worn item gets a popup of its own, while one that fails CanSellItem for
// another reason gets no response.
void qvCCBLayerInven::onSell() {
  const qvInfoItem* item = m_card->GetInfoItem();
  if (!item) return;
  if (IsWorn(*item)) {
    qvUtilManager::ShowCommonPopup(Popup::CannotSellEquipped);
  } else if (CanSellItem(*item)) {
    qvUtilManager::ShowCommonPopup(Popup::ConfirmSell, String::FromInt(item->GetRow()->SellPrice));
  }
}

void qvCCBLayerInven::SellSelectedItem() {
  const qvInfoItem* item = m_card->GetInfoItem();
  // The answer comes later than the question, so the card is read and the item tested again.
  if (!item || !CanSellItem(*item)) return;
  // The grid's list drops the item before SellItem deals with it. Select then clears the card and
  // the selection, which would otherwise still point to it, and reloads the grid.
  m_items.RemoveItem(item);
  SellItem(*item);
  Select(nullptr, Offer::Nothing);
  UpdateInven();
}

void qvCCBLayerInven::onBack() { Screen::GoBack(Screen::GetPrevious()); }
