/*
 * Shows the menu of worlds from a single layout and, once the menu has been entered, any puzzle
 * reward still waiting. The layer adds its own layouts before the base class does its part.
 */
#include "qv_code/qv_scene/qv_scene_world.h"

#include "qv_code/qv_layer/common/qv_reward_popup.h"
#include "qv_code/qv_layer/world/qv_ccb_layer_world.h"

namespace {
constexpr const LayoutFile* kLayouts[] = {&kWorldLayout};
}  // namespace

void qvSceneLayerWorld::CreateCCBLayer() {
  AddOwnLayers();
  qvSceneLayerBase::CreateCCBLayer();
}

PUMO_REGISTER(qvSceneWorld);

qvSceneWorld::qvSceneWorld() : Super(kLayouts) {}

void qvSceneWorld::OnEnter(const Util::String& from) {
  EnterMenu<qvSceneLayerWorld>(from);
  qvRewardPopup::ShowPendingPuzzle();
}
