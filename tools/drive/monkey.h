#pragma once

#include <random>

#include "drive/game_run.h"

namespace Drive {

/// Plays without a plan: taps buttons and empty places, swipes, presses a player's keys and goes to the background.
/// When it manages to quit the game, it starts it again.
class Monkey {
 public:
  explicit Monkey(GameRun& run) : m_run(run), m_dice(run.GetSeed() + run.GetHost().frameCount()) {}

  void Play(double seconds);

 private:
  void Act();
  void TapSomeButton();
  void VisitBackground();

  /// From 0 to `count - 1`.
  size_t Roll(size_t count) { return m_dice() % count; }
  Engine::Vec2 SomePoint();

  GameRun& m_run;
  std::mt19937 m_dice;
};

}  // namespace Drive
