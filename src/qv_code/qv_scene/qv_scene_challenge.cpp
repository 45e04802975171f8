#include "qv_code/qv_scene/qv_scene_base.h"

class qvSceneLayerChallenge : public qvSceneLayerBase {
 public:
  void CreateCCBLayer() override {
    AddOwnLayers({"ccb_data/challenge.ccbi"});
    qvSceneLayerBase::CreateCCBLayer();
  }
};

/// The screen that lists the challenges.
class qvSceneChallenge : public qvSceneBase {
  PUMO_CLASS(qvSceneChallenge, qvSceneBase);

 public:
  void OnEnter(const Util::String& from) override { EnterMenu<qvSceneLayerChallenge>(from); }
};

PUMO_REGISTER(qvSceneChallenge);
