#pragma once

#include <array>

#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

namespace Engine {
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace Engine

/// One world's button with its lock, for a layout that scrolls through the worlds. It shares its touches with whatever
/// lies beneath it.
class qvWorldEnter : public qvCCBLayerBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;

  /// A number that is no world changes nothing.
  void SetWorldIndex(int world);
  /// Null until it shows a world.
  Engine::MenuItemImage* GetBtnWorld() const { return m_shownButton; }

 private:
  void onEnterWorld(Engine::Ref* button);

  Engine::Menu* m_menu = nullptr;
  std::array<Engine::MenuItemImage*, kWorldCount> m_buttons{};
  Engine::MenuItemImage* m_shownButton = nullptr;
  Engine::Sprite* m_lock = nullptr;
};
