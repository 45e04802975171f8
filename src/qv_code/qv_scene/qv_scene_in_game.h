#pragma once

#include "framework/game/micro_state_machine.h"
#include "qv_code/qv_scene/stage_scene.h"

namespace ActionGame {
struct NotifySystemEvent;
}

/// The ids of the in-game screen's layers.
namespace InGameLayer {
inline constexpr int kHud = 0;
inline constexpr int kBanners = 1;
inline constexpr int kTreasureBoxes = 2;
inline constexpr int kResult = 3;
inline constexpr int kChallengeResult = 4;  ///< Of a defence stage or an endless run.
inline constexpr int kPause = 5;
}  // namespace InGameLayer

/// The screen on which a stage is played, from the start banner to the result. It sets the stage up and takes it down;
/// what happens in between is up to its states (in_game_states.h).
class qvSceneInGame : public StageScene {
  PUMO_CLASS(qvSceneInGame, StageScene);

 public:
  qvSceneInGame();
  void OnEnter(const Util::String& from) override;
  void Update(float dt) override;
  void OnExit(const Util::String& to) override;
  void SetupAcceptedMessages() override;
  void GetSceneTexRes(Util::Array<Util::String>& textures) override;

  /// Null before the first entry.
  MicroStateMachine* GetStateMachine() const { return m_states; }
  /// From the start banner until the stage is won or lost.
  bool IsFighting() const;
  /// Ends the fight as won.
  void SkipToVictory();

 private:
  void OnSystemEvent(const ActionGame::NotifySystemEvent& notice);

  SmartPtr<MicroStateMachine> m_states;
};

/// Holds the in-game screen's layers, and answers the pause button, its popup and the key P, which pauses and resumes.
/// It adds three developer keys: F5 gives potions, F9 removes the enemies and F10 wins the stage.
class qvSceneLayerIngame : public StageSceneLayer {
 public:
  // What the stage's layouts call on it.
  static constexpr const char* kPauseSelector = "onPause";
  static constexpr const char* kResumeSelector = "onResume";
  static constexpr const char* kMainMenuSelector = "onMainMenu";

  void CreateCCBLayer() override;
  void DestroyCCBLayer() override { EndLayers(); }
  void DeclareBindings(Engine::Bindings& bind) override;
  void onKeyPressed(Engine::KeyCode key, Engine::Event* event) override;
  void onKeyReleased(Engine::KeyCode key, Engine::Event* event) override;

 private:
  /// What a tap on the pause button does while it is on the screen, or one on the popup's Resume while that is up.
  void TogglePauseByItsButtons();
  void onPause();
  void onResume();
  void onMainMenu();

  /// From the first hearing of a press of P to its release.
  bool m_isPauseKeyDown = false;
};
