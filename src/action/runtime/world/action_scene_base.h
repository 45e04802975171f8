#pragma once

#include "action/data/input_id.h"
#include "framework/game/scene_base.h"
#include "framework/math/float3.h"

/// A scene that is offered every input before the game objects get it.
class ActionSceneBase : public Game::SceneBase {
  PUMO_CLASS(ActionSceneBase, Game::SceneBase);

 public:
  /// True keeps the input from the game objects.
  virtual bool ProcessInput(InputId /*input*/, ENUM_INPUT_TOUCH_TYPE /*touch*/, Math::float3 /*pos*/) { return false; }
};
