/*
 * Shows one item and lets a tap toggle its selection. SetInfo stores the item and decides from its
 * release level whether it is locked; onSelect relies on both, and the selection decides whether
 * GetSelectedItem hands the item out.
 */
#include "qv_code/qv_layer/select/qv_play_item.h"

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "qv_code/qv_game/data/play_spell_table.h"
#include "qv_code/qv_game/managers/game_text.h"
#include "qv_code/qv_game/rules/gates.h"

namespace {

const bool kRegistered = Engine::registerLoader<qvPlayItem>("qvCCBLayerPlayItemLoader");

}  // namespace

void qvPlayItem::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("LabelPrice", m_price);
  bind.Member("LabelInfo", m_description);
  bind.Member("LabelLevel", m_neededLevel);
  bind.Member("SprIcon", m_icon);
  bind.Member("SprSelect", m_selectedMark);
  bind.Member("SprLock", m_lock);
  bind.Selector("onSelect", &qvPlayItem::onSelect);
}

void qvPlayItem::SetInfo(const qvDataPlaySpell* item) {
  m_item = item;
  // Worked out just here, so a player who reaches the level later needs another SetInfo to unlock
  // the item.
  m_isLocked = !HasReachedLevel(item->ReleaseLevel);
  m_lock->setVisible(m_isLocked);
  m_neededLevel->setVisible(m_isLocked);
  m_neededLevel->setString(Util::String::StaticFormat("Lv.%d", item->ReleaseLevel));
  m_description->setString(GameText(item->Desc));
  m_price->setString(Util::String::FromInt(item->Price));
  m_icon->setPicture(item->IconName);
}

void qvPlayItem::onSelect() {
  // A tap before the first SetInfo has no item to select, and is ignored like one on a locked
  // item.
  if (m_isLocked || !m_item) return;
  m_isSelected = !m_isSelected;
  m_selectedMark->setVisible(m_isSelected);
}
