#include "qv_code/qv_game/managers/analytics.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_layer/slot/qv_ccb_layer_slot.h"
#include "qv_code/qv_scene/qv_scene_base.h"

class qvSceneLayerSlot : public qvSceneLayerBase {};

/// The screen of the slot machine. The machine is no numbered layer, so the scene updates it itself.
class qvSceneSlot : public qvSceneBase {
  PUMO_CLASS(qvSceneSlot, qvSceneBase);

 public:
  void OnEnter(const Util::String& from) override {
    qvSceneLayerSlot& layer = EnterMenu<qvSceneLayerSlot>(from, Music::kSlotMachine);
    m_machine = qvUtilManager::MakeLayer<qvCCBLayerSlot>("ccb_data/slotmachine.ccbi", &layer);
    layer.addChild(m_machine);
  }

  void Update(float dt) override {
    Super::Update(dt);
    if (m_machine) m_machine->UpdateLayer(dt);
  }

  void OnExit(const Util::String& to) override {
    if (m_machine) {
      Analytics::Spend(AssetType::Bone, "slot_bet", m_machine->GetBetsCharged());
      Analytics::Earn(AssetType::Bone, "slot", m_machine->GetTotalWin());
    }
    m_machine = nullptr;
    Super::OnExit(to);
  }

 private:
  Engine::RefPtr<qvCCBLayerSlot> m_machine;
};

PUMO_REGISTER(qvSceneSlot);
