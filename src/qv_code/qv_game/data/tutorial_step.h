#pragma once

/// The keys of the tutorial table that mean something to the code. The stage's script and `NextTutorial` may name
/// others.
enum class TutorialStep : int {
  None = -1,
  Move = 101,
  MoveDone = 102,
  Attack = 201,
  AttackDone = 203,
  Grab = 301,
  Throw = 302,
  ThrowDone = 303,
  Evade = 401,
  AwaitAttack = 402,  ///< The hero must stand and let the enemy swing.
  Counter = 403,
  CounterDone = 405,
  Skill = 501,
  Finished = 503,  ///< Ends the tutorial, and has no row.
};
