/*
 * Shows the stage list and the popups around it. On entry the layers are built, a pending level-up
 * and puzzle are shown, and then the stage list is opened. A stage button writes its tag into the
 * player record and shows the entry popup; the other buttons change the screen or open a popup.
 * The player record carries both the chosen stage and the level-up flag.
 */
#include "qv_code/qv_scene/qv_scene_select.h"

#include <utility>

#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_layer/common/button_tag.h"
#include "qv_code/qv_layer/common/menu_entries.h"
#include "qv_code/qv_layer/common/qv_reward_popup.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_layer/select/qv_ccb_layer_select.h"
#include "qv_code/qv_layer/select/qv_ccb_layer_stage_enter.h"
#include "qv_code/qv_layer/select/qv_collect_star.h"
#include "qv_code/qv_layer/select/qv_level_up.h"

namespace {

constexpr int kStageListLayer = 0;
constexpr int kStageEnterLayer = 1;
constexpr int kLevelUpLayer = 2;

// The first three places match the layer numbers above, so 2 is the level-up popup; a layout put
// in before them would shift them.
constexpr const LayoutFile* kLayouts[] = {&kSelectLayout, &kStageEnterLayout, &kLevelUpLayout, &kRewardPopupLayout,
                                          &kCollectStarPopupLayout};

}  // namespace

void qvSceneLayerSelect::CreateCCBLayer() {
  AddOwnLayers();
  qvSceneLayerBase::CreateCCBLayer();
}

void qvSceneLayerSelect::DeclareBindings(Engine::Bindings& bind) {
  bind.Selector(kSelectStageSelector, &qvSceneLayerSelect::onSelectStage);
  bind.Selector(kStarListSelector, &qvSceneLayerSelect::OnShowCollectStarList);
  bind.Selector(kBackSelector, &qvSceneLayerSelect::onBack);
  bind.Selector(kInventorySelector, &qvSceneLayerSelect::onInven);
  bind.Selector(kSlotSelector, &qvSceneLayerSelect::onSlot);
  bind.Selector(kSkillSelector, &qvSceneLayerSelect::onSkill);
}

void qvSceneLayerSelect::ShowPendingLevelUp() {
  auto* popup = GetCCBLayer<qvLevelUp>(kLevelUpLayer);
  // The popup is looked for first: if it is missing, the flag stays set for a later visit.
  // Otherwise it is cleared as it is read, so a level is celebrated once.
  if (!popup || !std::exchange(PlayerRecord().IsLevelUp, false)) return;
  popup->SetLevel(PlayerRecord().UserLevel);
  popup->ShowAndPlay();
}

void qvSceneLayerSelect::onSelectStage(Engine::Ref* button) {
  // UpdateInfo is given no stage, so the choice has to be in the record before it runs.
  PlayerRecord().SelectStageIndex = TagOf(button);
  if (auto* popup = GetCCBLayer<qvCCBLayerStageEnter>(kStageEnterLayer)) {
    popup->UpdateInfo();
    popup->ShowAndPlay();
  }
}

void qvSceneLayerSelect::OnShowCollectStarList() { OpenLayer(qvCCBLayerCollectStarPopup::kLayerId); }
void qvSceneLayerSelect::onBack() { Screen::ChangeTo(SceneName::kWorld); }
void qvSceneLayerSelect::onInven() { Screen::OpenInventory(); }
void qvSceneLayerSelect::onSlot() { Screen::OpenSlotMachine(); }
void qvSceneLayerSelect::onSkill() { Screen::ChangeTo(SceneName::kSkill); }

PUMO_REGISTER(qvSceneSelect);

qvSceneSelect::qvSceneSelect() : Super(kLayouts, &MakeSceneLayer<qvSceneLayerSelect>) {}

void qvSceneSelect::OnEnter(const Util::String& from) {
  qvSceneLayerSelect& layer = EnterMenu<qvSceneLayerSelect>(from);
  layer.ShowPendingLevelUp();
  qvRewardPopup::ShowPendingPuzzle();
  layer.OpenLayer(kStageListLayer);
}
