/*
 * Adapts the AI controller to a fighter that may think in two more states and that starts with a
 * patrol stretch around its position on activation.
 */
#include "qv_code/qv_game/gameplay/controllers/qv_cmp_deru_controller.h"

#include "action/runtime/states/cmp_state_skill.h"
#include "action/runtime/states/state_names.h"

namespace {

/// Pixels to either side.
constexpr float kPatrolRadius = 250;
/// It holds until she first chooses a skill.
constexpr float kFirstSightPerSkillRange = 2;

}  // namespace

PUMO_REGISTER(qvCmpDeruController);

bool qvCmpDeruController::IsInvalidState(const Util::String& stateName) const {
  return stateName != StateName::kSpawn && stateName != StateName::kGrabDamage && Super::IsInvalidState(stateName);
}

// The base version is not called, so no first target is set here, even in a defence.
void qvCmpDeruController::PrepareMemory() {
  AIMemory& memory = GetMemory();
  if (const CmpStateSkill* attack = GetBasicAttack()) {
    memory.attackRange = attack->SkillRange;
    memory.sightRange = kFirstSightPerSkillRange * attack->SkillRange;
  }
  // Starting at x 400, the patrol runs from 150 to 650.
  memory.patrolLeft = SelfState().position.x - kPatrolRadius;
  memory.patrolRight = SelfState().position.x + kPatrolRadius;
}
