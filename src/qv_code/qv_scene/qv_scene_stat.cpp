#include "qv_code/qv_scene/qv_scene_base.h"

class qvSceneLayerStat : public qvSceneLayerBase {
 public:
  void CreateCCBLayer() override {
    AddOwnLayers({"ccb_data/stat.ccbi"});
    qvSceneLayerBase::CreateCCBLayer();
  }
};

/// The screen on which the stats of the hero and of his companion are raised.
class qvSceneStat : public qvSceneBase {
  PUMO_CLASS(qvSceneStat, qvSceneBase);

 public:
  void OnEnter(const Util::String& from) override { EnterMenu<qvSceneLayerStat>(from); }
};

PUMO_REGISTER(qvSceneStat);
