/*
 * Shows the button of a single world, with a lock while that world is closed, and hands a tap to
 * the world screen's own handler. The owner picks the world through SetWorldIndex.
 */
#include "qv_code/qv_layer/world/qv_world_enter.h"

#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/rules/gates.h"
#include "qv_code/qv_layer/world/qv_ccb_layer_world.h"

namespace {

const bool kRegistered = Engine::registerLoader<qvWorldEnter>("CCBLayerWorldEnterPopupLoader");

}  // namespace

void qvWorldEnter::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("menuWorldEnter", m_menu);
  bind.Members("btnWorldEnter%d", m_buttons);
  bind.Member("sprLock", m_lock);
  bind.Selector("onEnterWorld", &qvWorldEnter::onEnterWorld);
}

void qvWorldEnter::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  // The menu's own listener would swallow the touch.
  auto* listener = Engine::TouchListener::create();
  // The listener copies the menu's pointer here, so the menu must be bound by now. It passes on
  // all four touch phases, and the old listeners are removed so that the menu doesn't get a touch
  // twice.
  listener->onTouchBegan = std::bind_front(&Engine::Menu::onTouchBegan, m_menu);
  listener->onTouchMoved = std::bind_front(&Engine::Menu::onTouchMoved, m_menu);
  listener->onTouchEnded = std::bind_front(&Engine::Menu::onTouchEnded, m_menu);
  listener->onTouchCancelled = std::bind_front(&Engine::Menu::onTouchCancelled, m_menu);
  m_menu->removeAllListeners();
  addListener(listener);
}

void qvWorldEnter::SetWorldIndex(int world) {
  // A world in range is still refused if the player record has no entry for it.
  if (world < 0 || world >= kWorldCount || !PlayerRecord().Worlds->Find(world)) return;
  m_shownButton = m_buttons[world];
  // The layout holds a button for every world, of which just the chosen one is left visible.
  for (Engine::MenuItemImage* button : m_buttons) button->setVisible(button == m_shownButton);
  m_shownButton->setEnabled(IsWorldOpen(world));
  m_lock->setVisible(!IsWorldOpen(world));
}

void qvWorldEnter::onEnterWorld(Engine::Ref* button) { qvCCBLayerWorld::onEnterWorld(button); }
