#include "qv_code/qv_scene/qv_scene_world.h"

#include "qv_code/qv_layer/common/qv_reward_popup.h"

void qvSceneLayerWorld::CreateCCBLayer() {
  AddOwnLayers({"ccb_data/world.ccbi"});
  qvSceneLayerBase::CreateCCBLayer();
}

PUMO_REGISTER(qvSceneWorld);

void qvSceneWorld::OnEnter(const Util::String& from) {
  EnterMenu<qvSceneLayerWorld>(from);
  qvRewardPopup::ShowPendingPuzzle();
}
