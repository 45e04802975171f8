#pragma once

#include <functional>
#include <vector>

#include "platform/engine/layer.h"
#include "platform/ui/button.h"

namespace Engine {

/// A button that does one thing when it is tapped. It works on its own as well as in a Menu.
class MenuItem : public Button {
 public:
  using Callback = std::function<void(Ref* sender)>;

  void setCallback(Callback callback) { m_callback = std::move(callback); }
  /// What a tap does; nothing while the item is disabled.
  virtual void activate();

  // Force the pressed and the normal look.
  void selected() { setHighlighted(true); }
  void unselected() { setHighlighted(false); }

 protected:
  void onPressEvent(ControlEvent event) override;
  bool listensForItself() const override;

 private:
  Callback m_callback;
};

/// A menu item that shows pictures.
class MenuItemImage : public MenuItem {
 public:
  static MenuItemImage* create() { return Engine::create<MenuItemImage>(); }

  void setNormalImage(Sprite* image) { setImage(Look::Normal, image); }
  void setSelectedImage(Sprite* image) { setImage(Look::Pressed, image); }
  void setDisabledImage(Sprite* image) { setImage(Look::Disabled, image); }
  // Null for a look that has no picture of its own.
  Sprite* getNormalImage() const { return getImage(Look::Normal); }
  Sprite* getSelectedImage() const { return getImage(Look::Pressed); }
  Sprite* getDisabledImage() const { return getImage(Look::Disabled); }
};

/// Shows one of several items. A tap moves on to the next one and then calls back.
class MenuItemToggle : public MenuItem {
 public:
  /// The items leave their parents and become the toggle's children.
  MenuItemToggle(Callback callback, const std::vector<MenuItem*>& items);
  static MenuItemToggle* create(Callback callback, const std::vector<MenuItem*>& items);

  void setSelectedIndex(int index);
  int getSelectedIndex() const { return m_selected; }
  void activate() override;

 protected:
  void refreshLook() override;

 private:
  std::vector<RefPtr<MenuItem>> m_items;
  int m_selected = 0;
};

/// A layer that handles the touches of the menu items among its children.
class Menu : public Layer {
 public:
  Menu();
  static Menu* create() { return Engine::create<Menu>(); }

  bool onTouchBegan(Touch* touch, Event*) override;
  void onTouchMoved(Touch* touch, Event*) override;
  void onTouchEnded(Touch* touch, Event*) override;
  void onTouchCancelled(Touch* touch, Event*) override;

 private:
  void tellItems(void (Button::*step)(const Touch&), const Touch& touch);
};

}  // namespace Engine
