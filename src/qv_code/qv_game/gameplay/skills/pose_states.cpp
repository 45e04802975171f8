/*
 * Poses that hold the actor still while one animation plays: a subclass passes its state name,
 * priority and animation to PoseState, which keeps the animation until InitState hands it to the
 * base class.
 */
#include "qv_code/qv_game/gameplay/skills/pose_states.h"

#include "action/data/blueprint_type.h"
#include "action/runtime/states/state_names.h"
#include "action/runtime/world/action_world.h"

namespace {

const Engine::CodeName kArrival{Engine::CodeName::ObjectAnimation, "lightning", {BlueprintType::kEffect}};

}  // namespace

PUMO_REGISTER(PoseState);

PoseState::PoseState(const char* stateName, StatePriority priority, const AnimationName& anim) : m_anim(anim) {
  m_stateName = stateName;
  m_priority = priority;
}

void PoseState::InitState() {
  Super::InitState();
  SetAnimName(m_anim);
  // False for a pose that goes by the move state's name, as the prison does: it is itself the
  // state to come back to.
  m_returnsToDefault = m_stateName != StateName::kMove;
}

void PoseState::OnEnter() {
  Super::OnEnter();
  StopMoving();
}

PUMO_REGISTER(qvCmpStateWin);

qvCmpStateWin::qvCmpStateWin() : Super(StateName::kWin, StatePriority::Urgent, "win") {}

PUMO_REGISTER(qvCmpStateSpawn);

qvCmpStateSpawn::qvCmpStateSpawn() : Super(StateName::kSpawn, StatePriority::Urgent, "spawn") {}

void qvCmpStateSpawn::OnEnter() {
  Super::OnEnter();
  ActionWorld::ShowEffect(kArrival.Name(), SelfState().position, Team::Neutral);
}

Util::Array<PlayedAnim> qvCmpStateSpawn::GetPlayedAnims(Team team) const {
  // Other teams get an empty list, although the "spawn" animation stays set on the state.
  return team == Team::Enemy ? Super::GetPlayedAnims(team) : Util::Array<PlayedAnim>{};
}

PUMO_REGISTER(qvCmpStatePrison);

qvCmpStatePrison::qvCmpStatePrison() : Super(StateName::kMove, StatePriority::Normal, {"prison", AnimEnding::Looped}) {}
