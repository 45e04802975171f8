#include "qv_code/qv_scene/qv_scene_base.h"

class qvCCLayerSkill : public qvSceneLayerBase {
 public:
  void CreateCCBLayer() override {
    AddOwnLayers({"ccb_data/skill.ccbi"});
    qvSceneLayerBase::CreateCCBLayer();
  }
};

/// The screen on which skills are bought, raised and equipped.
class qvSceneSkill : public qvSceneBase {
  PUMO_CLASS(qvSceneSkill, qvSceneBase);

 public:
  void OnEnter(const Util::String& from) override { EnterMenu<qvCCLayerSkill>(from); }
};

PUMO_REGISTER(qvSceneSkill);
