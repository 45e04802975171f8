#pragma once

#include <vector>

#include "platform/engine/sprite_frame.h"

namespace Engine {
class MenuItemImage;
}

/// One button of a tab strip, with the two looks that its layout gave it.
struct TabButton {
  Engine::MenuItemImage* button = nullptr;
  Engine::RefPtr<Engine::SpriteFrame> normalFrame;
  Engine::RefPtr<Engine::SpriteFrame> selectedFrame;
};

/// A strip of tabs, of which the selected one keeps its pressed look. They are numbered in the order of adding.
class TabButtonGroup {
 public:
  static constexpr int kNoTab = -1;

  /// The button needs a pressed picture, as the style "tab" has.
  void Add(Engine::MenuItemImage* button);
  template <class Buttons>
  void AddAll(const Buttons& buttons) {
    for (Engine::MenuItemImage* button : buttons) Add(button);
  }

  /// A number without a button leaves all in their normal look.
  void Select(int tab);
  int GetSelected() const { return m_selected; }

 private:
  std::vector<TabButton> m_tabs;
  int m_selected = kNoTab;
};
