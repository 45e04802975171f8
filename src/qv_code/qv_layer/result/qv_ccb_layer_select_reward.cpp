/*
 * Lets the player open one box and draws the item at that moment. Loading ties each box's button
 * to onSelect, and ShowClosedBoxes brings up the layer. The first tap stores the drawn key in
 * StageResult(), where the result screen's SetupReward reads it, so the choice must come before
 * that call.
 */
#include "qv_code/qv_layer/result/qv_ccb_layer_select_reward.h"

#include "framework/io/log.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_sound_manager.h"
#include "qv_code/qv_game/rules/stage_outcome.h"
#include "qv_code/qv_layer/common/qv_item_card.h"

namespace {

constexpr const char* kPickedTimeline = "picked";
constexpr std::string_view kBoxLooks[] = {qvTreasureBox::kClosedTimeline};
constexpr std::string_view kBoxOpening[] = {qvTreasureBox::kOpeningTimeline};
constexpr std::string_view kPicked[] = {kPickedTimeline};

// The `&&` registers the layer's loader only after the box's own registration has returned true.
const bool kRegistered =
    Engine::registerLoader<qvTreasureBox>("CCBLayerTreasureBoxLoader", {.played = kBoxLooks, .awaited = kBoxOpening}) &&
    Engine::registerLoader<qvCCBLayerSelectReward>("CCBLayerSelectRewardLoader", {.played = kPicked});

}  // namespace

void qvTreasureBox::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("btnTreasureBox", m_button);
  bind.Member("ccbItemCard", m_card);
}

void qvTreasureBox::Open(int itemKey) {
  // The card gets its item before the timeline starts, so it is ready as it appears. With kNoKey
  // it is hidden, and the box opens all the same.
  m_card->SetDataItemIndex(itemKey);
  m_card->setVisible(m_card->GetDataItemIndex() != kNoKey);
  PlayAnim(kOpeningTimeline);
}

void qvCCBLayerSelectReward::DeclareBindings(Engine::Bindings& bind) { bind.Members("CCBTreasureBox%02d", m_boxes); }

void qvCCBLayerSelectReward::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  for (int i = 0; i < kBoxCount; ++i) {
    Engine::MenuItemImage& button = m_boxes[i]->GetButton();
    button.setTag(i);
    button.setSelectorName("onSelect");
    // `box` is copied into each callback, so each button opens its own box and not the last one of
    // the loop.
    button.setCallback([this, box = m_boxes[i]](Engine::Ref*) { onSelect(*box); });
  }
}

void qvCCBLayerSelectReward::ShowClosedBoxes() {
  ShowAndPlay();
  for (qvTreasureBox* box : m_boxes) box->PlayAnim(qvTreasureBox::kClosedTimeline);
}

void qvCCBLayerSelectReward::onSelect(qvTreasureBox& box) {
  // The flag is never cleared, so a further tap on this or another box cannot draw a second item
  // and overwrite the first.
  if (std::exchange(m_hasPicked, true)) return;
  // The box opens even if there is nothing to draw, for only that leads on to the result.
  const int itemKey = StageOutcome::DrawTreasure(*Levels().GetCurrentStage(), DesignTable<qvDataItemSetList>());
  g_printf("qvCCBLayerSelectReward::SetupRewardCard() - item index %d \n", itemKey);
  StageResult().SelectRewardItem = itemKey;

  // This includes the opened box: after the choice, none of the buttons responds.
  for (qvTreasureBox* other : m_boxes) other->GetButton().setEnabled(false);
  box.Open(itemKey);
  PlayAnim(kPickedTimeline);
  Sounds().PlayDataFX(kFxBoxOpen.Name());
}
