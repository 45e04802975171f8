/*
 * Draws one item tile. Loading hides the marks and the button, and SetInfoItem then fills the tile
 * from the item's table row. The tile holds its item by a SmartPtr until another item is set or
 * Clear drops it. Hiding is undone elsewhere: nothing here makes the tile or its button visible
 * again.
 */
#include "qv_code/qv_layer/inventory/qv_item_icon.h"

#include <utility>

#include "framework/io/fixed_file.h"
#include "platform/engine/label.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/data/item_tables.h"
#include "qv_code/qv_game/rules/equipment.h"

namespace {

const bool kRegistered = Engine::registerLoader<qvItemIcon>("CCBLayerItemIconLoader", Engine::Timelines::Withheld);

const IO::FixedFile kBackgrounds{
    IO::FixedFile::Picture, "%s.png", {qvDataItem::EquipmentBackgrounds(qvDataItem::GetIconBGFileName)}};

}  // namespace

void qvItemIcon::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("sprIconBG", m_background);
  bind.Member("sprIcon", m_picture);
  bind.Member("sprSelect", m_selectionMark);
  bind.Member("sprEquip", m_equippedMark);
  bind.Member("sprNew", m_newMark);
  bind.Member("btnItem", m_button);
  bind.Member("LaelItemLV", m_level);
}

void qvItemIcon::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  for (Engine::Sprite* mark : {m_selectionMark, m_equippedMark, m_newMark}) mark->setVisible(false);
  m_button->setVisible(false);
}

// Leaves the selection mark as it was, so a tile that is used again needs a call of SetSelected as
// well.
void qvItemIcon::SetInfoItem(qvInfoItem* item, bool showEquipped) {
  m_item = item;
  if (item->DataIndex == kNoKey) return m_picture->setVisible(false);
  const qvDataItem* row = item->GetRow();
  if (!row) return;

  if (!row->Icon.IsEmpty()) {
    m_picture->setVisible(true);
    m_picture->setPicture(row->Icon);
    m_background->setPicture(kBackgrounds.Name(qvDataItem::GetIconBGFileName(row->Rairity, row->ItemType).AsCharPtr()));
  }
  m_equippedMark->setVisible(showEquipped && IsWorn(*item));
  // The exchange clears the flag in the item itself, so the next fill hides the mark, even for the
  // same item.
  m_newMark->setVisible(std::exchange(item->IsNewItem, false));
  m_level->setString(Util::String::StaticFormat("Lv.%d", row->RequiredLevel));
}

void qvItemIcon::Clear() {
  m_item = nullptr;
  setVisible(false);
}

void qvItemIcon::SetSelected(bool selected) { m_selectionMark->setVisible(selected); }
