#pragma once

#include "action/runtime/states/cmp_state_skill.h"
#include "qv_code/qv_game/data/skill_tables.h"

/// Gives a skill what its row says: the name of its state, its icon and its property rows in file order, so that a
/// later row wins. `InitState` runs later, and a class may replace some of these there.
void ApplySkillRow(CmpStateSkill& skill, const qvDataSkill& row);
