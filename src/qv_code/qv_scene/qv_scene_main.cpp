/*
 * Builds the menu and its three popups as numbered layers of one scene layer. The layouts' buttons
 * call that layer through bound selectors, while messages reach the scene: a reward is handed down
 * to the layer's reward popup, and the back key asks before the game ends.
 */
#include "qv_code/qv_scene/qv_scene_main.h"

#include "platform/engine/director.h"
#include "qv_code/qv_layer/common/qv_reward_popup.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_layer/main/qv_achievement.h"
#include "qv_code/qv_layer/main/qv_ccb_layer_main.h"
#include "qv_code/qv_layer/main/qv_option.h"

namespace {

// After the menu itself.
constexpr int kAchievementLayer = 1;
constexpr int kRewardLayer = 2;
constexpr int kOptionLayer = 3;

// The place in this list matches the layer numbers above: 2 is the reward popup. A layout put in
// between would shift those after it.
constexpr const LayoutFile* kLayouts[] = {&kMainLayout, &kAchievementPopupLayout, &kRewardPopupLayout, &kOptionLayout};

}  // namespace

void qvSceneLayerMain::CreateCCBLayer() {
  // The menu's own layers go in before the common ones, which the base call adds.
  AddOwnLayers();
  qvSceneLayerBase::CreateCCBLayer();
}

void qvSceneLayerMain::DeclareBindings(Engine::Bindings& bind) {
  bind.Selector(kAchievementSelector, &qvSceneLayerMain::onAchievement);
  bind.Selector(kPostboxSelector, &qvSceneLayerMain::onPostbox);
  bind.Selector(kOptionSelector, &qvSceneLayerMain::onOption);
}

void qvSceneLayerMain::ShowAchievementReward(AssetType kind, int value) {
  // Bones that are granted count towards an achievement themselves.
  if (auto* popup = GetCCBLayer<qvRewardPopup>(kRewardLayer)) {
    popup->SetReward(kind, value, [this] { RefreshAchievements(); });
  }
}

void qvSceneLayerMain::onAchievement() {
  // Refreshed first, so that the list opens with the current state.
  RefreshAchievements();
  OpenLayer(kAchievementLayer);
}

void qvSceneLayerMain::onPostbox() { Screen::ChangeTo(SceneName::kStat); }

void qvSceneLayerMain::onOption() { OpenLayer(kOptionLayer); }

void qvSceneLayerMain::RefreshAchievements() {
  if (auto* list = GetCCBLayer<qvCCBLayerAchievementPopup>(kAchievementLayer)) list->Refresh();
}

PUMO_REGISTER(qvSceneMain);

qvSceneMain::qvSceneMain() : Super(kLayouts, &MakeSceneLayer<qvSceneLayerMain>) {}

void qvSceneMain::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&qvSceneMain::OnReward>();
  Accept<&qvSceneMain::OnKey>();
  Accept<&qvSceneMain::OnPopupAnswer>();
}

void qvSceneMain::OnEnter(const Util::String& from) {
  // EnterMenu has to build the layers before a popup can be shown on them.
  EnterMenu(from);
  qvRewardPopup::ShowPendingPuzzle();
}

void qvSceneMain::OnReward(const ActionGame::NotifyReward& reward) {
  if (auto* layer = dynamic_cast<qvSceneLayerMain*>(GetLayerBase())) {
    layer->ShowAchievementReward(reward.assetType, reward.amount);
  }
}

void qvSceneMain::OnKey(const ActionGame::NotifyKey& key) {
  if (key.keyCode == Engine::KeyCode::Back) ShowPopup(Popup::ConfirmQuit);
}

void qvSceneMain::OnPopupAnswer(const ActionGame::NotifyPopupReturn& reply) {
  // Replies of other popups arrive here as well, so the id counts as much as the answer.
  if (reply.popupId == Popup::ConfirmQuit && reply.answer == PopupAnswer::Yes) Engine::Director::instance().end();
}
