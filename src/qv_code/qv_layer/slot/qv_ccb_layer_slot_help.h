#pragma once

#include <array>

#include "qv_code/qv_game/rules/slot_machine.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

inline const LayoutFile kPayoutsLayout{"ccb_data/slotmachine_payouts_popup.ccbi"};

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

/// One symbol of the payout table, with the runs of it that pay.
class qvCCBLayerSlotHelpUnit : public qvCCBLayerBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;

  /// A run that the table lacks is reported, and leaves its line of the multipliers empty.
  void ShowSymbol(int symbol, const qvDataRewardSlotList& payouts);

 private:
  Engine::Sprite* m_picture = nullptr;
  Engine::Label* m_counts = nullptr;
  Engine::Label* m_multipliers = nullptr;
};

/// The slot machine's payout table. It is filled once, and is not modal: the lever beside it can still be pulled.
class qvCCBLayerSlotHelpPopup : public qvCCBLayerPopupBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;

 private:
  std::array<qvCCBLayerSlotHelpUnit*, SlotMachine::kSymbolCount> m_units{};
};
