#include "qv_code/qv_scene/qv_scene_base.h"

class qvSceneLayerLobby : public qvSceneLayerBase {
 public:
  void CreateCCBLayer() override {
    AddOwnLayers({"ccb_data/lobby.ccbi"});
    qvSceneLayerBase::CreateCCBLayer();
  }
};

/// The screen before an endless run. No other screen leads to it.
class qvSceneLobby : public qvSceneBase {
  PUMO_CLASS(qvSceneLobby, qvSceneBase);

 public:
  void OnEnter(const Util::String& from) override { EnterMenu<qvSceneLayerLobby>(from); }
};

PUMO_REGISTER(qvSceneLobby);
