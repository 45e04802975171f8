#pragma once

namespace Drive {

/// Gives the player what so many cleared stages of the worlds might have brought: stars, a level, puzzle pieces, money
/// and a few things to wear. Saves. Before the login it does nothing.
void MakeVeteran(int stagesCleared);

}  // namespace Drive
