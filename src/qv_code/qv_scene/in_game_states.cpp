/*
 * Drives a stage from its start banner to its result. Each state starts its phase in OnEnter, then
 * asks the level manager in OnUpdate whether to move on. The boss, end and treasure states also
 * listen for the end of timelines, and detach themselves on leaving so that no timeline calls a
 * state that is over. The outcome passes between states through the shared StageResult, which the
 * end state marks as cleared or not and the result state reads.
 */
#include "qv_code/qv_scene/in_game_states.h"

#include "action/data/action_util.h"
#include "action/data/blueprint_type.h"
#include "action/runtime/states/state_names.h"
#include "framework/io/log.h"
#include "qv_code/qv_game/managers/analytics.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_sound_manager.h"
#include "qv_code/qv_game/rules/stage_outcome.h"
#include "qv_code/qv_layer/ingame/stage_hero.h"
#include "qv_code/qv_layer/result/qv_ccb_layer_reward.h"
#include "qv_code/qv_layer/result/qv_ccb_layer_reward_infinite.h"
#include "qv_code/qv_layer/result/qv_ccb_layer_select_reward.h"
#include "qv_code/qv_scene/qv_scene_in_game.h"

namespace {

/// The hero's cheer when the stage is won.
const Engine::CodeName kWinState{Engine::CodeName::State, StateName::kWin, {BlueprintType::kHero}};

constexpr float kCheerSeconds = 1;
/// Time for the last bones to be picked up.
constexpr float kSecondsAfterClearBanner = 2;

// The states run only in a loaded stage, which has a director.
bool HasFailed() { return Levels().GetRoleDirector()->GetRoleState() == RoleState::Failed; }
bool IsEndless() { return Levels().GetRollType() == RoleType::Infinite; }
bool IsDefence() { return Levels().GetRollType() == RoleType::Defence; }

void ReportStage(Analytics::Event event) { Analytics::Report(event, Levels().CalcStageIndex()); }

}  // namespace

PUMO_REGISTER(InGameState_Start);
PUMO_REGISTER(InGameState_Play);
PUMO_REGISTER(InGameState_PlayBoss);
PUMO_REGISTER(InGameState_End);
PUMO_REGISTER(InGameState_SelectReward);
PUMO_REGISTER(InGameState_Result);

// Works only while the machine's parent is a scene, and logs an error otherwise. Null can also
// mean that the scene has no layer base, so callers test the result before they use it.
template <class Layer>
Layer* InGameState::GetLayer(int id) const {
  const auto* scene = Core::Downcast<qvSceneBase>(GetStateMachine()->GetParent());
  if (!scene) {
    g_error("InGameState::GetLayer - the state machine belongs to no scene\n");
    return nullptr;
  }
  const qvSceneLayerBase* layers = scene->GetLayerBase();
  return layers ? layers->GetCCBLayer<Layer>(id) : nullptr;
}

void InGameState::PlayBanner(const char* timeline) const {
  if (auto* banners = GetLayer<qvCCBLayerBase>(InGameLayer::kBanners)) banners->PlayAnim(timeline);
}

// Null detaches the current listener.
void InGameState::SetBannerDelegate(Engine::TimelineDelegate* delegate) const {
  if (auto* banners = GetLayer<qvCCBLayerBase>(InGameLayer::kBanners)) banners->GetAnimMgr()->setDelegate(delegate);
}

void InGameState_Start::OnEnter() {
  Levels().StartStage();
  PlayBanner(kStartBanner);
  ReportStage(Analytics::Event::StageStart);
  Levels().GamePlay();
}

void InGameState_Start::OnUpdate(float) {
  // Time in the state ends this phase, not the end of the banner, so the stage begins even if the
  // banner's layer is absent.
  if (GetStateMachine()->GetStateTime() > kSeconds) ChangeTo<InGameState_Play>();
}

void InGameState_Play::OnEnter() { Levels().StagePlay(); }

void InGameState_Play::OnUpdate(float) {
  // Defeat is tested before victory, so a stage that is both failed and cleared in the same frame
  // counts as failed.
  if (HasFailed()) return ChangeTo<InGameState_End>();
  if (!Levels().IsClearStage()) return;
  // An endless run goes through the boss phase whether or not HaveBoss is true, and a defence
  // stage never does. An ordinary stage does so only if it has a boss.
  if (!IsDefence() && (IsEndless() || Levels().HaveBoss())) return ChangeTo<InGameState_PlayBoss>();
  ChangeTo<InGameState_End>();
}

// The ordinary stage is stopped before the boss is started. The banner's end only detaches the
// listener here, and the fight itself decides when to leave.
void InGameState_PlayBoss::OnEnter() {
  Levels().StageStop();
  PlayBanner(kBossBanner);
  SetBannerDelegate(this);
  Sounds().PlayBGM(Music::kBoss.Name());
  Levels().BossPlay();
}

void InGameState_PlayBoss::OnUpdate(float) {
  // Neither defeat nor victory is judged while the level is not running.
  if (!Levels().IsRunning()) return;
  if (HasFailed()) return ChangeTo<InGameState_End>();
  if (!Levels().IsClearBoss()) return;
  if (!IsEndless()) return ChangeTo<InGameState_End>();
  // The next stage is set up before the change of state, because entering Play starts it at once.
  Levels().NextStage();
  ChangeTo<InGameState_Play>();
}

void InGameState_End::OnEnter() {
  SetBannerDelegate(this);
  // Both countdowns are emptied on entry, so that nothing left from an earlier stay can fire.
  m_secondsUntilClearBanner.reset();
  m_secondsUntilLeaving.reset();

  if (IsEndless()) {
    // Every run ends in defeat, and still counts.
    StageResult().IsClear = true;
    PlayBanner(kGameOverBanner);
  } else if (HasFailed()) {
    ReportStage(Analytics::Event::StageFail);
    StageResult().IsClear = false;
    PlayBanner(kGameOverBanner);
  } else {
    // A win has no banner yet. The cheer gets one second, and OnUpdate then marks the stage as
    // cleared and plays the clear banner.
    if (Game::GameObject* hero = FindHero()) ActionUtil::SendMsgChangeState(hero, kWinState.Name());
    m_secondsUntilClearBanner = kCheerSeconds;
    ReportStage(Analytics::Event::StageClear);
  }
}

void InGameState_End::OnUpdate(float dt) {
  // An empty countdown is one that isn't running. It is emptied as soon as it runs out, which
  // keeps the banner from starting again in each later frame.
  if (m_secondsUntilClearBanner && (*m_secondsUntilClearBanner -= dt) <= 0) {
    m_secondsUntilClearBanner.reset();
    StageResult().IsClear = true;
    PlayBanner(kClearBanner);
  }
  // The second countdown starts when the closing banner ends. After a game over it starts at 0, so
  // the next update with a dt above 0 leaves; after a clear the state stays for about two seconds
  // more.
  if (!m_secondsUntilLeaving || (*m_secondsUntilLeaving -= dt) >= 0) return;
  // Treasure boxes are only for a cleared ordinary stage. The others go straight to the result.
  if (IsEndless() || IsDefence() || HasFailed()) return ChangeTo<InGameState_Result>();
  ChangeTo<InGameState_SelectReward>();
}

void InGameState_End::completedAnimationSequenceNamed(const char* name) {
  // An earlier banner can run out during the hero's cheer.
  const std::string_view banner = name;
  if (banner != kClearBanner && banner != kGameOverBanner) return;
  // Detached at once, so no later timeline can start the countdown again.
  SetBannerDelegate(nullptr);
  m_secondsUntilLeaving = banner == kClearBanner ? kSecondsAfterClearBanner : 0;
}

// Hides the HUD and stops the stage, the boss and the game on every way out, whichever state comes
// next.
void InGameState_End::OnExit() {
  SetBannerDelegate(nullptr);
  if (auto* hud = GetLayer<qvCCBLayerBase>(InGameLayer::kHud)) hud->setVisible(false);
  Levels().StageStop();
  Levels().BossStop();
  Levels().GameStop();
}

void InGameState_SelectReward::OnEnter() {
  auto* boxes = GetLayer<qvCCBLayerSelectReward>(InGameLayer::kTreasureBoxes);
  if (!boxes) return;
  // Attached before the boxes are shown. Other timelines of the boxes may end as well, but only
  // the opening one leads to the result.
  SetBoxDelegates(this);
  boxes->ShowClosedBoxes();
}

void InGameState_SelectReward::completedAnimationSequenceNamed(const char* name) {
  if (name == qvTreasureBox::kOpeningTimeline) ChangeTo<InGameState_Result>();
}

void InGameState_SelectReward::SetBoxDelegates(Engine::TimelineDelegate* delegate) const {
  const auto* boxes = GetLayer<qvCCBLayerSelectReward>(InGameLayer::kTreasureBoxes);
  if (!boxes) return;
  for (int i = 0; i < qvCCBLayerSelectReward::kBoxCount; ++i)
    boxes->GetTreasureBox(i)->GetAnimMgr()->setDelegate(delegate);
}

// Endless and defence stages have a result layer of their own and skip SendInfo, so they record no
// clear and add no treasure here. The assets are synced in either case.
void InGameState_Result::OnEnter() {
  if (IsEndless() || IsDefence()) {
    if (auto* result = GetLayer<qvCCBLayerRewardInfinite>(InGameLayer::kChallengeResult)) {
      result->setVisible(true);
      result->SetupReward();
    }
  } else {
    // First, so that the balances on the result include the treasure.
    SendInfo();
    if (auto* result = GetLayer<qvCCBLayerReward>(InGameLayer::kResult)) {
      result->setVisible(true);
      result->SetupReward();
    }
  }
  Account().SyncAssets();
}

// A failed stage returns before anything is written. Otherwise the clear and the chosen treasure
// go into the local data first and are synced afterwards. A reward of kNoKey means that no
// treasure was chosen, and no item is added.
void InGameState_Result::SendInfo() {
  const qvInfoResult& result = StageResult();
  if (!result.IsClear) return;
  StageOutcome::RecordClear(PlayerRecord(), Levels().GetCurrentStageId(), result);
  if (result.SelectRewardItem != kNoKey) GameInfo().AddItem(result.SelectRewardItem);
  Account().SyncWorlds();
  Account().SyncItems();
}
