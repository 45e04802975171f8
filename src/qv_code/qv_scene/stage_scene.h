#pragma once

#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_scene/qv_scene_base.h"

/// The pause over a stage, a plain popup whose buttons the scene layer answers.
inline const LayoutFile kPauseLayout{"ccb_data/ingame_popup_pause.ccbi"};

/// The scene layer under a stage. It turns the keyboard into the hero's inputs: the arrows move, Space evades,
/// A attacks, and S, D and F are the skills. For developers, 1 to 8 cast spells, F1 slows time and F2 restores it.
class StageSceneLayer : public qvSceneLayerBase {
 public:
  // Back does nothing during a stage.
  void onKeyPressed(Engine::KeyCode key, Engine::Event* event) override;
  void onKeyReleased(Engine::KeyCode key, Engine::Event* event) override;

 protected:
  /// Like `AddOwnLayers`, but in front of the stage's effects, which have the layers' usual z order and come later.
  void AddStageLayers();
  /// A listener beside the scene layer's own, so that each key is heard twice.
  void AddKeyListener();
};

/// What the screens on which a stage is played have in common.
class StageScene : public qvSceneBase {
 protected:
  using qvSceneBase::qvSceneBase;

  /// Loads the chosen stage, builds the layers and starts the game server. False when the stage cannot be played,
  /// which has been reported; the screen then stays empty.
  bool OpenStage();
  /// Removes the map and all that is on it, and stops the game server.
  static void CloseStage();
};
