#pragma once

/// The keys of the tutorial table that mean something to the code, from tutorial_steps.inc. The stage's script and
/// `NextTutorial` may name others.
enum class TutorialStep : int {
  None = -1,
#define PUMO_STEP(name, key) name = key,
#include "qv_code/qv_game/data/tutorial_steps.inc"
#undef PUMO_STEP
  Finished = 503,  ///< Ends the tutorial, and has no row.
};
