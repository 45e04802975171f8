#pragma once

#include "qv_code/qv_game/player/qv_info_item.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

inline const LayoutFile kItemIconLayout{"ccb_data/common_item_icon.ccbi"};

namespace Engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace Engine

/// The tile of an item that the player owns, in the inventory's grid or in one of the hero's equipment slots.
class qvItemIcon : public qvCCBLayerBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;

  /// A new item gets its mark this once. The item must not be null.
  void SetInfoItem(qvInfoItem* item, bool showEquipped);
  qvInfoItem* GetInfoItem() const { return m_item; }
  /// Forgets its item, and hides.
  void Clear();
  void SetSelected(bool selected);

  /// Hidden at first: in a grid it is the table that takes the taps.
  Engine::MenuItemImage& GetButton() const { return *m_button; }

 private:
  Engine::Sprite* m_background = nullptr;
  Engine::Sprite* m_picture = nullptr;
  Engine::Sprite* m_selectionMark = nullptr;
  Engine::Sprite* m_equippedMark = nullptr;
  Engine::Sprite* m_newMark = nullptr;
  Engine::MenuItemImage* m_button = nullptr;
  Engine::Label* m_level = nullptr;

  SmartPtr<qvInfoItem> m_item;
};
