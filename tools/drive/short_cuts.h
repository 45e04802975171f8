#pragma once

/// Ways that no player has. Each waits until its scene is all there; one that gives false has failed the run.

#include <string>

#include "drive/game_run.h"

namespace Drive {

/// Past the tutorial to the main menu.
bool LogIn(GameRun& run);
bool GoToScene(GameRun& run, const std::string& scene);
/// By its key in the world table, whether it is open to the player or not.
bool EnterStage(GameRun& run, int key);

}  // namespace Drive
