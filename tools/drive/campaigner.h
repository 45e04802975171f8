#pragma once

#include "drive/fighter.h"

namespace Drive {

/// Takes a player through the campaign by the real menus, a stage at a time. On the way it turns the pages of the
/// story, and collects what the stage list offers for levels and stars.
class Campaigner {
 public:
  Campaigner(GameRun& run, const FightStyle& style) : m_run(run), m_style(style) {}

  /// From the main menu and back to it. Plays the first stage that is not cleared, and the final stage if that one
  /// leads there. The run fails unless one of the tries wins with at least that many stars.
  void Advance(int mostTries, int fewestStars);

 private:
  bool EnterStage(int world, int stage);
  /// Up to the tap that leaves the result. Gives the stars, which are 0 for a defeat.
  int PlayStage(int tryNumber);
  bool ReadStory();
  bool ReturnToMenu();
  bool ClosePopups();

  GameRun& m_run;
  const FightStyle& m_style;
};

}  // namespace Drive
