#pragma once

#include <map>
#include <random>
#include <set>
#include <string>

#include "drive/game_run.h"
#include "platform/engine/ref.h"

namespace Engine {
class Button;
}

namespace Drive {

/// Plays without a plan: taps buttons with one finger or two, swipes, presses keys, goes to the background and closes
/// the game. It lingers where it is, and now and then lets the fighting bot take over, so that it sees stages end.
///
/// It fails the run when the player record is unsound, when closing the game loses something, and when it cannot find
/// its way back to the main menu.
class Monkey {
 public:
  explicit Monkey(GameRun& run) : m_run(run), m_dice(run.GetSeed() + run.GetHost().frameCount()) {}

  void Play(double seconds);
  /// Only taps, at a pace that lets popups open. When a tap leads to another scene, it stops once that is there.
  void Rummage(int taps);
  /// A line for each scene: the time spent there, and the selectors that were tapped.
  void PrintDiary() const;

 private:
  struct Visit {
    double seconds = 0;
    std::set<std::string> selectors;
  };

  // Whims.
  void Act();
  void TapButton();
  void TapTwoButtons();
  void TapAnywhere();
  void Swipe();
  /// Of the slot machine, which a swipe at random hardly ever works.
  void PullLever();
  void PressKey();
  void Fight();
  void Cheat();
  void Look();
  void VisitBackground();
  void Leave();
  void CloseAndReopen();

  /// Null when no button can be reached.
  Engine::RefPtr<Engine::Button> HoldSomeButton(int finger = 0);
  void CheckRecord();

  /// From 0 to `count - 1`.
  size_t Roll(size_t count) { return m_dice() % count; }
  Engine::Vec2 SomePoint();
  double SomePause();

  GameRun& m_run;
  std::mt19937 m_dice;
  std::map<std::string, Visit> m_diary;
};

}  // namespace Drive
