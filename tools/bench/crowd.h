#pragma once

/// Fills the running stage with a fight that goes on for as long as it is measured.

#include "framework/game/object_kind.h"

namespace Bench {

/// Gives that side's characters more health than any fight takes. They are still hit, hurt and thrown.
void Toughen(Team team);

/// Adds monsters of every kind, to the two sides in turn and evenly along the map, until the stage has that many
/// characters, and toughens them all. Their own AI makes them fight.
void GatherCrowd(int characters);

int CountCharacters();
/// Of those that have lost health.
int CountHurtCharacters();

}  // namespace Bench
