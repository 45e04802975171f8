#include "qv_code/qv_game/managers/analytics.h"
#include "qv_code/qv_layer/slot/qv_ccb_layer_slot.h"
#include "qv_code/qv_scene/qv_scene_of_layout.h"

/// The screen of the slot machine. The machine is the whole screen rather than one of its numbered layers, so it is a
/// plain child: it needs no message, and a `ShowLayer` for layer 0 leaves it alone.
class qvSceneSlot : public qvSceneOfLayout<kSlotLayout, Music::kSlotMachine, ScreenPlace::PlainChild> {
  PUMO_CLASS(qvSceneSlot, qvSceneOfLayout);

 public:
  void OnExit(const Util::String& to) override {
    if (const qvCCBLayerSlot* machine = FindScreen<qvCCBLayerSlot>()) {
      Analytics::Spend(AssetType::Bone, "slot_bet", machine->GetBetsCharged());
      Analytics::Earn(AssetType::Bone, "slot", machine->GetTotalWin());
    }
    Super::OnExit(to);
  }
};

PUMO_REGISTER(qvSceneSlot);
