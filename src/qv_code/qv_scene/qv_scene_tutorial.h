#pragma once

#include "framework/game/micro_state_machine.h"
#include "qv_code/qv_game/data/tutorial_step.h"
#include "qv_code/qv_scene/stage_scene.h"

namespace ActionGame {
struct NotifyGameEvent;
}

/// The ids of the tutorial screen's layers.
namespace TutorialLayer {
inline constexpr int kHud = 0;
inline constexpr int kPause = 2;
inline constexpr int kHint = 3;
}  // namespace TutorialLayer

/// The screen on which a new player learns the controls. The tutorial stage's script names one step after another;
/// each shows a hint and changes what the hero may do. The last leads to the opening cut scene.
class qvSceneTutorial : public StageScene {
  PUMO_CLASS(qvSceneTutorial, StageScene);

 public:
  qvSceneTutorial();
  void OnEnter(const Util::String& from) override;
  void Update(float dt) override;
  void OnExit(const Util::String& to) override;
  void SetupAcceptedMessages() override;

  void ShowTutorial(TutorialStep step);

 private:
  void OnGameEvent(const ActionGame::NotifyGameEvent& event);
  void Finish();

  SmartPtr<MicroStateMachine> m_states;
};

/// Holds the HUD and the hint. A key works only once its button on the HUD does.
class qvSceneLayerTutorial : public StageSceneLayer {
 public:
  void CreateCCBLayer() override;
  void onKeyPressed(Engine::KeyCode key, Engine::Event* event) override;
};

/// Fills the stage and holds it for a second. The screen does without this pause.
class TutorialState_Start : public MicroState {
  PUMO_CLASS(TutorialState_Start, MicroState);

 public:
  void OnEnter() override;
  void OnUpdate(float dt) override;
};

/// The whole lesson. A hero who is beaten goes back to the login, which begins it anew.
class TutorialState_Play : public MicroState {
  PUMO_CLASS(TutorialState_Play, MicroState);

 public:
  void OnEnter() override;
  void OnUpdate(float dt) override;
};
