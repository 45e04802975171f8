#pragma once

/// What opens as the player gets on.

// The player levels from which the menu's screens can be entered.
inline constexpr int kInventoryLevel = 5;
inline constexpr int kSlotMachineLevel = 7;

bool HasReachedLevel(int level);
/// False too for a number that is no world.
bool IsWorldOpen(int world);
/// The first world if none is open.
int GetFurthestOpenWorld();
/// They open with the second world.
bool AreChallengesOpen();
/// A stage is open when all before it in its world have been cleared.
bool IsStageOpen(int world, int stage);
