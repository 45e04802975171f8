/*
 * Puts one layout on screen as a layer of the current scene, and lets a test read it and send it
 * input. Load sets the pointer that the lookups start from, so it comes before them. Tap and Press
 * send both halves of an input and then step the game once.
 */
#pragma once

#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/label.h"
#include "qv_code/qv_scene/qv_scene_base.h"
#include "qv_code/support/game_fixture.h"

namespace Testing {

/// One of the game's own layouts, alone on the screen of a `GameTest`.
template <class Layer>
class LayerTest : public GameTest {
 protected:
  LayerTest() { UsePackedAssets(); }

  /// After launching.
  void Load(const char* file) {
    layer = qvUtilManager::MakeLayer<Layer>(file);
    ASSERT_NE(layer, nullptr) << file;
    layer->InitLayer();
    qvSceneBase::Current()->GetLayerBase()->AddCCBLayer(0, layer);
    Step();
  }

  /// By the member names or ids that lead to it.
  template <class T = Engine::Node, class... Names>
  T& Find(Names... names) const {
    // Each name is looked up below the node that the one before it gave, and with no names at all
    // the layer itself is the result.
    Engine::Node* node = layer;
    ((node = node->findDescendant(names)), ...);
    // A cast to a reference, so a node of another type throws std::bad_cast.
    return dynamic_cast<T&>(*node);
  }
  template <class... Names>
  bool Shows(Names... names) const {
    return Find(names...).isVisibleWithAncestors();
  }
  template <class... Names>
  std::string TextOf(Names... names) const {
    return Find<Engine::Label>(names...).getString();
  }
  Engine::Vec2 CentreOf(const char* name) const { return Find(name).getWorldBoundingBox().center(); }

  static Engine::EventDispatcher& Events() { return Engine::Director::instance().getEventDispatcher(); }
  void Tap(Engine::Vec2 point) {
    Events().touchBegan(0, point);
    Events().touchEnded(0, point);
    Step();
  }
  void Press(Engine::KeyCode key) {
    Events().keyPressed(key);
    Events().keyReleased(key);
    Step();
  }

  Layer* layer = nullptr;
};

}  // namespace Testing
