#pragma once

#include "framework/util/array.h"
#include "framework/util/map.h"
#include "framework/util/string.h"
#include "qv_code/qv_game/data/defence_tables.h"

/// One wave of a defence stage.
struct stSpawnData {
  Util::String tag;             ///< Of the spawn point that it comes from.
  Util::Array<int> characters;  ///< The keys of those still to come, in order.
};

/// The waves, by the second at which each is due.
using WavePlan = Util::Map<int, stSpawnData>;

/// Deals each kind of attacker evenly over its range of waves; chance decides who gets the odd ones, and the side of a
/// "?" wave. What is wrong in the rows is reported and left out.
WavePlan PlanWaves(const qvDataDefenceStage& timetable, const qvDataDefenceList::Attackers& attackers);

int CountAttackers(const WavePlan& plan);
