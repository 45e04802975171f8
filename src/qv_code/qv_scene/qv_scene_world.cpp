#include "qv_code/qv_scene/qv_scene_world.h"

#include "qv_code/qv_layer/common/qv_reward_popup.h"

namespace {
constexpr LayoutFile kLayout = "ccb_data/world.ccbi";
}  // namespace

void qvSceneLayerWorld::CreateCCBLayer() {
  AddOwnLayers();
  qvSceneLayerBase::CreateCCBLayer();
}

PUMO_REGISTER(qvSceneWorld);

qvSceneWorld::qvSceneWorld() : Super({&kLayout, 1}) {}

void qvSceneWorld::OnEnter(const Util::String& from) {
  EnterMenu<qvSceneLayerWorld>(from);
  qvRewardPopup::ShowPendingPuzzle();
}
