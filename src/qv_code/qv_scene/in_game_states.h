#pragma once

/// The phases of a stage on the in-game screen. The director judges the fight; these decide what follows from it.
///
///     Start -> Play <-> PlayBoss
///               |         |
///               +-> End <-+
///                    |
///             [SelectReward] -> Result

#include <optional>
#include <string_view>

#include "framework/game/micro_state_machine.h"
#include "platform/layout/timeline_manager.h"

/// A phase of the in-game screen, which is its machine's parent.
class InGameState : public MicroState {
 public:
  // The banners, which are timelines of the stage's layer of banners. Each state waits for its banner's end.
  static constexpr const char* kStartBanner = "ani_gamestart";
  static constexpr const char* kBossBanner = "ani_boss_start";
  static constexpr const char* kClearBanner = "ani_gameclear";
  static constexpr const char* kGameOverBanner = "ani_gameover";
  static constexpr std::string_view kBanners[] = {kStartBanner, kBossBanner, kClearBanner, kGameOverBanner};

 protected:
  /// Null for a layer whose file did not load.
  template <class Layer>
  Layer* GetLayer(int id) const;
  template <class State>
  void ChangeTo() const {
    GetStateMachine()->ChangeState<State>();
  }
  void PlayBanner(const char* timeline) const;
  void SetBannerDelegate(Engine::TimelineDelegate* delegate) const;
};

/// The actors take their places under the start banner.
class InGameState_Start : public InGameState {
  PUMO_CLASS(InGameState_Start, InGameState);

 public:
  static constexpr float kSeconds = 2;

  void OnEnter() override;
  void OnUpdate(float dt) override;
};

/// The fight against the ordinary enemies.
class InGameState_Play : public InGameState {
  PUMO_CLASS(InGameState_Play, InGameState);

 public:
  void OnEnter() override;
  void OnUpdate(float dt) override;
};

/// The fight against the boss. In an endless run, the next zone follows.
class InGameState_PlayBoss : public InGameState, public Engine::TimelineDelegate {
  PUMO_CLASS(InGameState_PlayBoss, InGameState);

 public:
  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override { SetBannerDelegate(nullptr); }
  void completedAnimationSequenceNamed(const char* /*name*/) override { SetBannerDelegate(nullptr); }
};

/// The hero's cheer and the closing banner. Leaving this state pays the stage's reward.
class InGameState_End : public InGameState, public Engine::TimelineDelegate {
  PUMO_CLASS(InGameState_End, InGameState);

 public:
  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;
  void completedAnimationSequenceNamed(const char* name) override;

 private:
  std::optional<float> m_secondsUntilClearBanner;
  std::optional<float> m_secondsUntilLeaving;
};

/// The player opens one of three treasure boxes.
class InGameState_SelectReward : public InGameState, public Engine::TimelineDelegate {
  PUMO_CLASS(InGameState_SelectReward, InGameState);

 public:
  void OnEnter() override;
  void OnExit() override { SetBoxDelegates(nullptr); }
  void completedAnimationSequenceNamed(const char* name) override;

 private:
  void SetBoxDelegates(Engine::TimelineDelegate* delegate) const;
};

/// The result is shown and saved. Its button leaves the screen.
class InGameState_Result : public InGameState {
  PUMO_CLASS(InGameState_Result, InGameState);

 public:
  void OnEnter() override;
  /// Puts a cleared stage's time, stars and treasure into the player record.
  static void SendInfo();
};
