/*
 * Plays one stage per visit, with a state machine made anew on each entry. OnEnter must run before
 * Update and OnExit, which need that machine; it starts the first state only if the stage could be
 * opened. Update drives the states and then the base scene, and OnExit winds up states, layers and
 * stage in that order. The scene layer handles pausing and the keys, and reaches the scene through
 * qvSceneBase::Current.
 */
#include "qv_code/qv_scene/qv_scene_in_game.h"

#include <utility>

#include "action/messages/stage_messages.h"
#include "action/messages/system_messages.h"
#include "framework/game/game_object_manager.h"
#include "platform/ui/button.h"
#include "qv_code/qv_game/managers/analytics.h"
#include "qv_code/qv_game/managers/qv_game_feature_unit.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_layer/ingame/hud_pieces.h"
#include "qv_code/qv_layer/ingame/key_bindings.h"
#include "qv_code/qv_layer/ingame/qv_ccb_layer_play.h"
#include "qv_code/qv_layer/result/qv_ccb_layer_reward.h"
#include "qv_code/qv_layer/result/qv_ccb_layer_reward_infinite.h"
#include "qv_code/qv_layer/result/qv_ccb_layer_select_reward.h"
#include "qv_code/qv_scene/in_game_states.h"

namespace {

/// In the order of `InGameLayer`.
constexpr const LayoutFile* kLayouts[] = {&kPlayLayout,   &kInGameLayout,         &kSelectRewardLayout,
                                          &kRewardLayout, &kRewardInfiniteLayout, &kPauseLayout};

const char* SceneAfterGivingUp(RoleType mode) {
  switch (mode) {
    case RoleType::AllKill: return SceneName::kSelect;
    case RoleType::Infinite: return SceneName::kChallenge;
    default: return SceneName::kMain;
  }
}

void RemoveAllEnemies() {
  BaseGameFeature::GameObjectManager& objects = *BaseGameFeature::GameObjectManager::Instance();
  objects.ForEachGameObject([&objects](Game::GameObject& object) {
    const bool isEnemy = object.GetKind() == ObjectKind::Character && object.GetTeam() == Team::Enemy;
    // An enemy already on its way out is passed over, or a second F9 could report its death again.
    if (!isEnemy || object.IsRemovePending()) return;
    ActionGame::NotifyDead death;
    death.uniqueId = object.GetUniqueId();
    Levels().SendMsg(death);
    objects.RemoveGameObject(object.GetUniqueId());
  });
}

}  // namespace

PUMO_REGISTER(qvSceneInGame);

// A layout's place in kLayouts becomes its layer id, so that list and InGameLayer must keep step:
// the pause layout stands sixth and gets id 5, which is InGameLayer::kPause.
qvSceneInGame::qvSceneInGame() : Super(kLayouts, &MakeSceneLayer<qvSceneLayerIngame>) {}

void qvSceneInGame::OnEnter(const Util::String& from) {
  EnterScreen(from);
  m_states = MicroStateMachine::Create();
  m_states->SetParent(this);
  m_states->AddStates<InGameState_Start, InGameState_Play, InGameState_PlayBoss, InGameState_End,
                      InGameState_SelectReward, InGameState_Result>();
  if (OpenStage()) {
    m_states->ChangeState<InGameState_Start>();
  } else {
    Screen::ChangeTo(SceneName::kMain);
  }
}

void qvSceneInGame::Update(float dt) {
  // The states go first, so the base update of the same frame works with what they changed.
  m_states->UpdateState(dt);
  Super::Update(dt);
}

void qvSceneInGame::OnExit(const Util::String& to) {
  // The states are cleaned up first, while the layers and the open stage are still there.
  m_states->Cleanup();
  PlayerRecord().HP = PlayerRecord().MaxHP;
  if (qvSceneLayerBase* layer = GetLayerBase()) layer->DestroyCCBLayer();
  GameFeature().Pause(true);
  CloseStage();
  Account().SyncAchievements();
  Super::OnExit(to);
}

void qvSceneInGame::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&qvSceneInGame::OnSystemEvent>();
}

void qvSceneInGame::GetSceneTexRes(Util::Array<Util::String>& textures) {
  const int world = PlayerRecord().SelectWorldIndex;
  // Without a valid world, 0 to kWorldCount - 1, there is no list to read, and the scene asks for
  // no pictures.
  if (world < 0 || world >= kWorldCount) return;
  for (const Util::String& picture : Levels().GetWorld().TileImages[world]) textures.Append(picture);
}

bool qvSceneInGame::IsFighting() const {
  return m_states && (m_states->IsInState<InGameState_Start>() || m_states->IsInState<InGameState_Play>() ||
                      m_states->IsInState<InGameState_PlayBoss>());
}

void qvSceneInGame::SkipToVictory() {
  // Leaving the end state pays the stage, so it must not be entered a second time.
  if (!IsFighting()) return;
  const bool isDefence = Levels().GetRollType() == RoleType::Defence;
  // The outcome is set before the change of state, so it is in place when the end state is
  // entered.
  Levels().GetRoleDirector()->SetRoleState(isDefence ? RoleState::ClearedByKills : RoleState::ClearedByTarget);
  m_states->ChangeState<InGameState_End>();
}

void qvSceneInGame::OnSystemEvent(const ActionGame::NotifySystemEvent& notice) {
  if (notice.event != ActionGame::SystemEvent::EnteredBackground || !IsFighting()) return;
  // Unlike onPause, this only makes the popup visible and does not run its timeline.
  GetLayerBase()->SetLayerVisible(InGameLayer::kPause, true);
  GameFeature().Pause(true);
}

void qvSceneLayerIngame::CreateCCBLayer() {
  // The stage's layers must be in the table first, since SetLayerVisible reports an id that is not
  // there.
  AddStageLayers();
  SetLayerVisible(InGameLayer::kPause, false);
  AddKeyListener();
  qvSceneLayerBase::CreateCCBLayer();
}

void qvSceneLayerIngame::DeclareBindings(Engine::Bindings& bind) {
  bind.Selector(kPauseSelector, &qvSceneLayerIngame::onPause);
  bind.Selector(kResumeSelector, &qvSceneLayerIngame::onResume);
  bind.Selector(kMainMenuSelector, &qvSceneLayerIngame::onMainMenu);
}

void qvSceneLayerIngame::onKeyPressed(Engine::KeyCode key, Engine::Event* event) {
  switch (key) {
    case kPauseKey:
      // Each key is heard twice, so a press toggles only on its first hearing.
      if (!std::exchange(m_isPauseKeyDown, true)) TogglePauseByItsButtons();
      break;
    case Engine::KeyCode::F5: PlayerRecord().AddPotion(1, false); break;
    case Engine::KeyCode::F9: RemoveAllEnemies(); break;
    case Engine::KeyCode::F10:
      if (auto* scene = dynamic_cast<qvSceneInGame*>(qvSceneBase::Current())) scene->SkipToVictory();
      break;
    default: StageSceneLayer::onKeyPressed(key, event);
  }
}

void qvSceneLayerIngame::onKeyReleased(Engine::KeyCode key, Engine::Event* event) {
  // With each key heard twice, a press and its release set the flag to true, true, false, false:
  // the first true toggles, the second is ignored, and the next press toggles again.
  if (key == kPauseKey) m_isPauseKeyDown = false;
  StageSceneLayer::onKeyReleased(key, event);
}

void qvSceneLayerIngame::TogglePauseByItsButtons() {
  // The popup lies over the pause button, which then takes no tap; so while it is up the key means its Resume.
  qvCCBLayerBase* popup = FindCCBLayer(InGameLayer::kPause);
  qvCCBLayerBase* hud = FindCCBLayer(InGameLayer::kHud);
  if (popup && popup->isVisible()) {
    if (Engine::findButton(*popup, kResumeSelector)) onResume();
  } else if (hud && Engine::findButton(*hud, kPauseSelector)) {
    onPause();
  }
}

void qvSceneLayerIngame::onPause() {
  // The popup and the pause of the game change together here and in onResume, because the P key
  // judges by the popup's visibility alone which of the two to call.
  OpenLayer(InGameLayer::kPause);
  GameFeature().Pause(true);
}

void qvSceneLayerIngame::onResume() {
  SetLayerVisible(InGameLayer::kPause, false);
  GameFeature().Pause(false);
}

void qvSceneLayerIngame::onMainMenu() {
  // Giving up is reported as a failed stage. The index and the mode come from the level manager,
  // so both are read before the scene's exit closes the stage.
  Analytics::Report(Analytics::Event::StageFail, Levels().CalcStageIndex());
  Screen::ChangeTo(SceneAfterGivingUp(Levels().GetRollType()));
}
