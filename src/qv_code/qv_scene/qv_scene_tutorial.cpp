/*
 * Runs the tutorial stage and lets its script steer the lesson. Entering restricts the hero, opens
 * the stage and starts the play state. Tutorial events then arrive as step codes, which change the
 * permission flags in the player's record and the hint on the screen, or end the lesson. The scene
 * layer drops keys whose input the HUD has disabled, while the play state watches for a beaten
 * hero. The flags live in the player's record and not in the screen, so leaving must give them
 * back.
 */
#include "qv_code/qv_scene/qv_scene_tutorial.h"

#include "qv_code/qv_game/managers/analytics.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/player/qv_user_config.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_layer/ingame/hud_pieces.h"
#include "qv_code/qv_layer/ingame/key_bindings.h"
#include "qv_code/qv_layer/ingame/qv_ccb_layer_play.h"
#include "qv_code/qv_layer/tutorial/qv_tutorial.h"

namespace {

constexpr Engine::Transition kEntrance = Engine::Transition::radialWipe(1);
constexpr float kStartSeconds = 1;

/// In the order of `TutorialLayer`.
constexpr const LayoutFile* kLayouts[] = {&kPlayLayout, &kInGameLayout, &kPauseLayout, &kTutorialLayout};

// A step sets just the flags it needs and keeps the others from earlier steps. After Grab, for
// instance, Throw only switches movement on, so grabbing stays allowed. Steps not listed change
// nothing.
void SetPermissions(qvInfoUser& player, TutorialStep step) {
  const auto allow = [&player](bool moving, bool grabbing, bool dodging) {
    player.EnableMove = moving;
    player.EnableHitObject = grabbing;
    player.EnableCounter = dodging;
  };
  switch (step) {
    case TutorialStep::Grab: allow(false, true, player.EnableCounter); break;
    case TutorialStep::Throw: player.EnableMove = true; break;
    case TutorialStep::AwaitAttack: allow(false, false, true); break;
    case TutorialStep::Counter: allow(true, false, true); break;
    case TutorialStep::Skill: allow(true, true, true); break;
    default: break;
  }
}

// The lesson starts with movement alone; leaving it turns all three abilities on.
void SetInTutorial(qvInfoUser& player, bool inTutorial) {
  player.IsTutorial = inTutorial;
  player.EnableMove = true;
  player.EnableHitObject = !inTutorial;
  player.EnableCounter = !inTutorial;
}

}  // namespace

PUMO_REGISTER(qvSceneTutorial);

qvSceneTutorial::qvSceneTutorial() : Super(kLayouts, &MakeSceneLayer<qvSceneLayerTutorial>) {}
PUMO_REGISTER(TutorialState_Start);
PUMO_REGISTER(TutorialState_Play);

void qvSceneTutorial::OnEnter(const Util::String& from) {
  EnterScreen(from, kEntrance);
  m_states = MicroStateMachine::Create();
  m_states->AddStates<TutorialState_Start, TutorialState_Play>();

  qvInfoUser& player = PlayerRecord();
  SetInTutorial(player, true);
  player.SelectStageId = kTutorialStage;
  player.CalcCurLevel();
  // The login would only send the player back here.
  if (!OpenStage()) return Finish();

  m_states->ChangeState<TutorialState_Play>();
  Analytics::Report(Analytics::Event::TutorialStart);
}

void qvSceneTutorial::Update(float dt) {
  m_states->UpdateState(dt);
  Super::Update(dt);
}

void qvSceneTutorial::OnExit(const Util::String& to) {
  Analytics::Report(Analytics::Event::TutorialEnd);
  // OpenStage creates the layers, so after a stage that failed to open there may be no HUD to
  // hide.
  const qvSceneLayerBase* layers = GetLayerBase();
  if (qvCCBLayerBase* hud = layers ? layers->FindCCBLayer(TutorialLayer::kHud) : nullptr) hud->setVisible(false);
  CloseStage();
  SetInTutorial(PlayerRecord(), false);
  Super::OnExit(to);
}

void qvSceneTutorial::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&qvSceneTutorial::OnGameEvent>();
}

void qvSceneTutorial::OnGameEvent(const ActionGame::NotifyGameEvent& event) {
  if (event.eventType != ActionGame::GameEventType::Tutorial) return;
  const auto step = static_cast<TutorialStep>(event.code);
  if (step == TutorialStep::Finished) return Finish();
  ShowTutorial(step);
}

void qvSceneTutorial::ShowTutorial(TutorialStep step) {
  // The permissions change even when the hint layer is not found.
  SetPermissions(PlayerRecord(), step);
  if (auto* hint = GetLayerBase()->GetCCBLayer<qvTutorial>(TutorialLayer::kHint)) {
    hint->setVisible(true);
    hint->SetTutorial(step);
  }
}

void qvSceneTutorial::Finish() {
  // The flag must be set before the save, or the saved configuration would lack it.
  UserConfig().ClearTutorial = true;
  UserConfig().SaveUserConfig();
  Screen::PlayCutScene(kIntroCutScene, SceneName::kLogin);
}

void qvSceneLayerTutorial::CreateCCBLayer() {
  AddStageLayers();
  SetLayerVisible(TutorialLayer::kPause, false);
}

void qvSceneLayerTutorial::onKeyPressed(Engine::KeyCode key, Engine::Event* event) {
  // A blow out of turn could fell the enemy that the next lesson needs.
  const auto* hud = dynamic_cast<qvCCBLayerPlay*>(FindCCBLayer(TutorialLayer::kHud));
  const std::optional<InputId> input = InputOfKey(key);
  // Keys without an input, and all keys while no HUD is found, go on to the base class.
  if (hud && input && !hud->IsInputEnabled(*input)) return;
  StageSceneLayer::onKeyPressed(key, event);
}

void TutorialState_Start::OnEnter() { Levels().StartStage(); }

void TutorialState_Start::OnUpdate(float) {
  if (GetStateMachine()->GetStateTime() > kStartSeconds) GetStateMachine()->ChangeState<TutorialState_Play>();
}

void TutorialState_Play::OnEnter() {
  Levels().StartStage();
  Levels().StagePlay();
}

void TutorialState_Play::OnUpdate(float) {
  // The running check comes first, so the role director is asked only during a running stage.
  if (!Levels().IsRunning() || Levels().GetRoleDirector()->GetRoleState() != RoleState::Failed) return;
  Levels().StageStop();
  Screen::ChangeTo(SceneName::kLogin);
}
