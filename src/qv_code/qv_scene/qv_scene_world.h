#pragma once

#include "qv_code/qv_scene/qv_scene_base.h"

class qvSceneLayerWorld : public qvSceneLayerBase {
 public:
  void CreateCCBLayer() override;
};

/// The screen on which the player chooses one of the four worlds.
class qvSceneWorld : public qvSceneBase {
  PUMO_CLASS(qvSceneWorld, qvSceneBase);

 public:
  qvSceneWorld();
  void OnEnter(const Util::String& from) override;
};
