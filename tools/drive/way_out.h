#pragma once

#include <string_view>

#include "drive/game_run.h"

namespace Drive {

/// Whether buttons of that selector close a popup, or lead back from a screen.
bool IsWayOut(std::string_view selector);

/// Gets from wherever the game is to a main menu that takes touches, as a player who has had enough would: it declines,
/// closes, gives up and goes back. Stories and the tutorial it sits through. Fails the run when there is no such way.
bool FindWayToMainMenu(GameRun& run);

}  // namespace Drive
