/*
 * Fills the payout table of the slot machine. Once the popup's layout is loaded, it hands each
 * unit a symbol number and the payout table, and the unit turns them into a picture and two
 * columns of text. The columns are separate labels, so their lines must match one for one.
 */
#include "qv_code/qv_layer/slot/qv_ccb_layer_slot_help.h"

#include <string>

#include "framework/io/log.h"
#include "platform/engine/label.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_layer/slot/slot_reel.h"

namespace {

const bool kRegistered = Engine::registerLoader<qvCCBLayerSlotHelpUnit>("qvCCBLayerSlotHelpUnitLoader") &&
                         Engine::registerLoader<qvCCBLayerSlotHelpPopup>("qvCCBLayerSlotHelpPopupLoader");

std::string MultiplierText(const qvDataRewardSlotList& payouts, int key) {
  if (const qvDataRewardSlot* row = payouts.Find(key)) return "X" + std::to_string(row->RewardMultiplier);
  g_error("qvCCBLayerSlotHelpUnit - payout %d is missing\n", key);
  return {};
}

}  // namespace

void qvCCBLayerSlotHelpUnit::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("SprIcon", m_picture);
  bind.Member("LabelCount", m_counts);
  bind.Member("LabelMul", m_multipliers);
}

void qvCCBLayerSlotHelpUnit::ShowSymbol(int symbol, const qvDataRewardSlotList& payouts) {
  m_picture->setPicture(SlotSymbolPicture(symbol));
  if (symbol == SlotMachine::kWild) {
    m_counts->setString("");
    m_multipliers->setString("WILD");
    return;
  }

  std::string counts;
  std::string multipliers;
  // With five reels and a shortest run of 3, the counts read 3, 4, 5. A missing payout adds no
  // text but still its line end, so the multipliers after it stay level with their counts.
  for (int run = qvDataRewardSlotList::ShortestRun(symbol); run <= SlotMachine::kReelCount; ++run) {
    const char* lineEnd = run < SlotMachine::kReelCount ? "\n" : "";
    counts += std::to_string(run) + lineEnd;
    multipliers += MultiplierText(payouts, qvDataRewardSlotList::KeyOfRun(symbol, run)) + lineEnd;
  }
  m_counts->setString(counts);
  m_multipliers->setString(multipliers);
}

void qvCCBLayerSlotHelpPopup::DeclareBindings(Engine::Bindings& bind) {
  qvCCBLayerPopupBase::DeclareBindings(bind);
  bind.Members("CCBHelpUnit%d", m_units);
}

void qvCCBLayerSlotHelpPopup::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  for (int symbol = 0; symbol < SlotMachine::kSymbolCount; ++symbol) {
    // A unit's index is its symbol. Units that the layout leaves out are skipped.
    if (m_units[symbol]) m_units[symbol]->ShowSymbol(symbol, DesignTable<qvDataRewardSlotList>());
  }
}
