/*
 * Fills the result screen from StageResult() and decides where its button leads. SetupReward
 * copies the stage's result into the stars, labels and item card, and needs the layout to be
 * loaded, since it writes to the bound nodes. Later, onNext tries to open the next world and
 * chooses between the worlds, the stages and a cut scene.
 */
#include "qv_code/qv_layer/result/qv_ccb_layer_reward.h"

#include <utility>

#include "platform/engine/label.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/player/qv_user_config.h"
#include "qv_code/qv_game/rules/stage_outcome.h"
#include "qv_code/qv_layer/common/qv_item_card.h"
#include "qv_code/qv_layer/common/qv_user_info.h"
#include "qv_code/qv_layer/common/screen.h"

namespace {

constexpr const char* kClearedTimeline = "play_success";
constexpr const char* kFailedTimeline = "play_fail";
constexpr std::string_view kTimelines[] = {kClearedTimeline, kFailedTimeline};

const bool kRegistered = Engine::registerLoader<qvCCBLayerReward>("CCBLayerRewardLoader", {.played = kTimelines});

}  // namespace

void qvCCBLayerReward::DeclareBindings(Engine::Bindings& bind) {
  bind.Members("sprStar%02d", m_stars);
  bind.Member("labelClearTime", m_clearTime);
  bind.Member("labelDogClear", m_collectedBones);
  bind.Member("labelDogCombo", m_bonusBones);
  bind.Member("labelDogTotal", m_totalBones);
  bind.Member("ccbItemCard", m_card);
  bind.Member("ccbUserInfo", m_userInfo);
  bind.Member("labelDogGame", m_bonesCaption);
  bind.OptionalMember("sprSuccess", m_victoryPicture);
  bind.OptionalMember("sprFailed", m_defeatPicture);
  bind.OptionalMember("btnAgain", m_againButton);
  bind.OptionalMember("btnNext", m_nextButton);
  bind.OptionalMember("btnBack", m_backButton);
  bind.Selector("onNext", &qvCCBLayerReward::onNext);
}

// Nothing in this class unlocks the buttons again, so the way on is the one that onNext chooses.
void qvCCBLayerReward::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) { m_userInfo->LockButtons(); }

void qvCCBLayerReward::SetupReward() {
  const qvInfoResult& result = StageResult();
  // The stars fill up from the first: a result of 2 shows indexes 0 and 1 and hides the others,
  // and 0 hides them all.
  for (int i = 0; i < kMaxStarsPerStage; ++i) m_stars[i]->setVisible(i < result.Stars);
  PlayAnim(result.IsClear ? kClearedTimeline : kFailedTimeline);

  // The cast drops the fraction, so 83.9 seconds are passed on as 83.
  m_clearTime->setString(qvUtilManager::TimeToString(static_cast<int>(result.ClearSec)));
  m_collectedBones->setString(Util::String::FromInt(result.CollectBone));
  m_bonusBones->setString(Util::String::FromInt(result.RewardBone));
  m_totalBones->setString(Util::String::FromInt(result.CollectBone + result.RewardBone));

  m_card->SetDataItemIndex(result.SelectRewardItem);
  // Visibility follows the key that the card holds after the call, so a stage without treasure
  // shows no card.
  m_card->setVisible(m_card->GetDataItemIndex() != kNoKey);
  m_userInfo->refresh();
}

void qvCCBLayerReward::onNext() {
  // A second tap would find the next world open, and lead to the stages after all.
  if (std::exchange(m_isLeaving, true)) return;

  qvInfoUser& player = PlayerRecord();
  // This changes the worlds in the player record itself. Only if it opened a world are they
  // synced, and only then is the world screen the usual way on.
  const bool hasOpenedWorld = StageOutcome::OpenNextWorld(*player.Worlds, player.SelectWorldIndex);
  if (hasOpenedWorld) Account().SyncWorlds();
  const char* usualScene = hasOpenedWorld ? SceneName::kWorld : SceneName::kSelect;

  const int cutScene = GameInfo().CutSceneId;
  const char* sceneAfter = StageOutcome::SceneAfterCutScene(cutScene, UserConfig().CheckedCutSceneIndex, usualScene);
  // Null means that no cut scene is due. Otherwise `sceneAfter` is the scene to follow it, which
  // need not be the usual one.
  if (!sceneAfter) return Screen::ChangeTo(usualScene);
  // Set before the cut scene starts, so that the record already names the final stage when the
  // next scene reads it.
  if (cutScene == kFinaleCutScene) player.SelectStageId = kFinalStage;
  Screen::PlayCutScene(cutScene, sceneAfter);
}
