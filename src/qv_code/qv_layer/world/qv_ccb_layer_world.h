#pragma once

#include <array>

#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_layer/common/layer_with_user_bar.h"
#include "qv_code/qv_layer/common/layout_file.h"

inline const LayoutFile kWorldLayout{"ccb_data/world.ccbi"};

namespace Engine {
class MenuItemImage;
class ParticleSystem;
}  // namespace Engine

/// The choice of a world: a card for each, of which the furthest open one sparkles.
class qvCCBLayerWorld : public LayerWithUserBar {
 public:
  // The names that its layouts use.
  static constexpr const char* kEnterWorldSelector = "onEnterWorld";

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;

  /// Goes to the stages of the world that the button's tag names.
  static void onEnterWorld(Engine::Ref* button);

 private:
  void onBack();

  Engine::Node* m_table = nullptr;
  std::array<Engine::MenuItemImage*, kWorldCount> m_cards{};
  std::array<Engine::ParticleSystem*, kWorldCount> m_sparkles{};
};
