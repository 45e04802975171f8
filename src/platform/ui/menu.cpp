/*
 * Turns presses into callbacks for single items, for toggles that step through several items, and
 * for menus. An item whose parent is a menu or a toggle leaves the listening to that parent. A
 * menu offers a new touch to its items until one takes it, then passes the later steps of the
 * touch to its items.
 */
#include "platform/ui/menu.h"

namespace Engine {

void MenuItem::activate() {
  // The callback may replace itself, so a copy of it runs.
  if (isEnabled() && m_callback) Callback{m_callback}(this);
}

void MenuItem::onPressEvent(ControlEvent event) {
  if (event == ControlEvent::TouchUpInside) activate();
}

bool MenuItem::listensForItself() const {
  return !dynamic_cast<Menu*>(getParent()) && !dynamic_cast<MenuItemToggle*>(getParent());
}

MenuItemToggle::MenuItemToggle(Callback callback, const std::vector<MenuItem*>& items) {
  setCallback(std::move(callback));
  for (MenuItem* item : items) {
    if (!item) continue;
    m_items.emplace_back(item);
    addChild(item);
  }
  // With no usable items this returns early, and m_selected stays 0 without being used as an
  // index.
  setSelectedIndex(0);
}

MenuItemToggle* MenuItemToggle::create(Callback callback, const std::vector<MenuItem*>& items) {
  return Engine::create<MenuItemToggle>(std::move(callback), items);
}

void MenuItemToggle::setSelectedIndex(int index) {
  if (index < 0 || index >= std::ssize(m_items)) return;
  m_selected = index;
  MenuItem* shown = m_items[index];
  // The toggle takes on the size of the item shown, so its own size can change with each step.
  setContentSize(shown->getBoundingBox().size());
  shown->setAnchorPoint(kAnchorCenter);
  shown->setPosition(getContentSize().center());
  refreshLook();
}

void MenuItemToggle::activate() {
  // The index moves before the callback runs, so the callback reads the new one. With three items,
  // 2 becomes (2 + 1) % 3 = 0.
  if (isEnabled() && !m_items.empty()) setSelectedIndex((m_selected + 1) % static_cast<int>(m_items.size()));
  MenuItem::activate();
}

void MenuItemToggle::refreshLook() {
  for (MenuItem* item : m_items) {
    item->setVisible(item == m_items[m_selected]);
    item->setEnabled(isEnabled());
    item->setHighlighted(isHighlighted());
  }
}

Menu::Menu() { setTouchEnabled(true, TouchMode::OneByOne); }

bool Menu::onTouchBegan(Touch* touch, Event*) {
  // Goes from the last child to the first, so where two items overlap the later one gets the
  // press.
  for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
    auto* item = dynamic_cast<MenuItem*>(child->get());
    if (!item || !item->beginPress(*touch)) continue;
    setSwallowsTouches(!item->sharesTouches());
    return true;
  }
  return false;
}

void Menu::onTouchMoved(Touch* touch, Event*) { tellItems(&Button::movePress, *touch); }
void Menu::onTouchEnded(Touch* touch, Event*) { tellItems(&Button::endPress, *touch); }
void Menu::onTouchCancelled(Touch* touch, Event*) { tellItems(&Button::cancelPress, *touch); }

void Menu::tellItems(void (Button::*step)(const Touch&), const Touch& touch) {
  // Only the item that holds the touch reacts. Its callback may change the children.
  for (Node* child : std::vector(getChildren())) {
    if (auto* item = dynamic_cast<MenuItem*>(child)) (item->*step)(touch);
  }
}

}  // namespace Engine
