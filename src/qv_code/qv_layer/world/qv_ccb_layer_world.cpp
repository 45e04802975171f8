/*
 * Shows the worlds as cards and opens the stage selection for the one that is tapped. Which cards
 * respond, and which one sparkles, is settled once, when the layout has loaded.
 */
#include "qv_code/qv_layer/world/qv_ccb_layer_world.h"

#include "platform/engine/particle_system.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/rules/gates.h"
#include "qv_code/qv_layer/common/button_tag.h"
#include "qv_code/qv_layer/common/screen.h"

namespace {

const bool kRegistered = Engine::registerLoader<qvCCBLayerWorld>("CCBLayerWorldLoader", Engine::Timelines::Withheld);

}  // namespace

void qvCCBLayerWorld::onEnterWorld(Engine::Ref* button) {
  // The choice travels in the player record and not as an argument, so it is stored before the
  // scene changes. The button's tag must be the world's index.
  PlayerRecord().SelectWorldIndex = TagOf(button);
  Screen::ChangeTo(SceneName::kSelect);
}

void qvCCBLayerWorld::DeclareBindings(Engine::Bindings& bind) {
  LayerWithUserBar::DeclareBindings(bind);
  bind.Member("nodeTable", m_table);
  bind.Members("btnWorldEnter%d", m_cards);
  bind.Members("nodeFX%d", m_sparkles);
  bind.Selector(kEnterWorldSelector, &qvCCBLayerWorld::onEnterWorld);
  bind.Selector("onBack", &qvCCBLayerWorld::onBack);
}

void qvCCBLayerWorld::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  for (int world = 0; world < kWorldCount; ++world) {
    m_cards[world]->setEnabled(IsWorldOpen(world));
    // If world 1 is the furthest open, the particles of world 0 and of those after 1 are stopped.
    if (world != GetFurthestOpenWorld()) m_sparkles[world]->stopSystem();
  }
}

void qvCCBLayerWorld::onBack() { Screen::ChangeTo(SceneName::kMain); }
