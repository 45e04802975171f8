#include "qv_code/qv_scene/qv_scene_base.h"

class qvSceneLayerSlot : public qvSceneLayerBase {};

/// The screen of the slot machine.
class qvSceneSlot : public qvSceneBase {
  PUMO_CLASS(qvSceneSlot, qvSceneBase);

 public:
  void OnEnter(const Util::String& from) override { EnterMenu<qvSceneLayerSlot>(from, Music::kSlotMachine); }
};

PUMO_REGISTER(qvSceneSlot);
