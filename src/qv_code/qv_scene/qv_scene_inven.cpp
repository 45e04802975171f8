/*
 * Shows the inventory as layer 0 and enters its user bar in the scene layer's table as well, under
 * the id of the user info.
 */
#include "qv_code/qv_layer/common/qv_user_info.h"
#include "qv_code/qv_layer/inventory/qv_ccb_layer_inven.h"
#include "qv_code/qv_scene/qv_scene_base.h"

namespace {
constexpr const LayoutFile* kLayouts[] = {&kInvenLayout};
}  // namespace

class qvSceneLayerInven : public qvSceneLayerBase {
 public:
  void CreateCCBLayer() override {
    AddOwnLayers();
    // If the layout could not be read, layer 0 is missing and so is the bar.
    if (auto* inventory = dynamic_cast<qvCCBLayerInven*>(FindCCBLayer(0))) {
      AddCCBLayer(CONST_LAYER_USER_INFO, inventory->GetUserBar());
    }
    qvSceneLayerBase::CreateCCBLayer();
  }
};

/// The screen on which items are put on, taken off and sold.
class qvSceneInven : public qvSceneBase {
  PUMO_CLASS(qvSceneInven, qvSceneBase);

 public:
  qvSceneInven() : Super(kLayouts) {}
  void OnEnter(const Util::String& from) override { EnterMenu<qvSceneLayerInven>(from); }
};

PUMO_REGISTER(qvSceneInven);
