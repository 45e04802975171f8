#pragma once

#include "qv_code/qv_scene/stage_scene.h"

/// A developer's screen: a stage without HUD, banners or an end, played by keyboard. No screen leads here; a play
/// script gets here with `scene qvSceneTestInGame`, after `login`.
class qvSceneTestInGame : public StageScene {
  PUMO_CLASS(qvSceneTestInGame, StageScene);

 public:
  void OnEnter(const Util::String& from) override;
  void OnExit(const Util::String& to) override;
};

class qvSceneLayerInGameTest : public StageSceneLayer {
 public:
  void CreateCCBLayer() override { AddKeyListener(); }
};
