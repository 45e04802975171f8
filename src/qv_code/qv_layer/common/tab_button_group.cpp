/*
 * Marks the selected tab by giving its button's normal image the pressed frame.
 */
#include "qv_code/qv_layer/common/tab_button_group.h"

#include "platform/ui/menu.h"

void TabButtonGroup::Add(Engine::MenuItemImage* button) {
  // Both frames are kept now, because Select overwrites the normal image's.
  m_tabs.push_back({button, button->getNormalImage()->getSpriteFrame(), button->getSelectedImage()->getSpriteFrame()});
}

void TabButtonGroup::Select(int tab) {
  m_selected = tab;
  for (int index = 0; const TabButton& entry : m_tabs) {
    entry.button->getNormalImage()->setSpriteFrame(index++ == tab ? entry.selectedFrame : entry.normalFrame);
  }
}
