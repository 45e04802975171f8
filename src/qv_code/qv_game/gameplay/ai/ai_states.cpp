/*
 * Runs the mind of a computer-driven fighter as four states that share one `AIMemory`. Idle is the
 * hub: it picks a skill, a chase or a stroll, and the other states come back to it when they are
 * done. A state acts on the actor by writing its velocity and facing, or by asking it to change
 * its own state. The name of a chosen skill travels to the attack state as a state argument, while
 * walk target, direction and target id travel through the memory.
 */
#include "qv_code/qv_game/gameplay/ai/ai_states.h"

#include <cmath>

#include "action/data/action_util.h"
#include "action/data/random_mt.h"
#include "action/runtime/states/cmp_state_skill.h"
#include "action/runtime/states/state_names.h"
#include "action/runtime/world/action_map.h"
#include "action/runtime/world/action_world.h"
#include "framework/io/log.h"
#include "qv_code/qv_game/gameplay/controllers/qv_cmp_ai_controller.h"

namespace {

// Pixels.
constexpr float kStrollLength = 250;
constexpr float kArrivalDistance = 10;
constexpr float kMapEndMargin = 100;

constexpr float kTicksPerSecond = 60;
// In ticks: 60 to 90 at 60 a second makes 1 to 1.5 seconds.
constexpr RandomDelay kIdleTime{60, 90};
/// Seconds.
constexpr float kLongestChase = 3;

WalkDirection Opposite(WalkDirection direction) {
  return direction == WalkDirection::Left ? WalkDirection::Right : WalkDirection::Left;
}

}  // namespace

float RandomDelay::Draw() const {
  return static_cast<float>(RandomMT::RandomNumberRange(shortest, longest)) / kTicksPerSecond;
}

PUMO_REGISTER(AIState_Base);

// The machine's parent must be a `qvCmpAIController`. Otherwise the cast gives null, and the
// accessors below, which do not check, cannot be used.
void AIState_Base::SetStateMachine(MicroStateMachine* machine) {
  Super::SetStateMachine(machine);
  m_controller = dynamic_cast<qvCmpAIController*>(machine->GetParent());
}

AIMemory& AIState_Base::Memory() const { return m_controller->GetMemory(); }

Game::GameObject& AIState_Base::Actor() const { return *m_controller->GetGameObject(); }

GameObjectState& AIState_Base::ActorState() const { return Actor().GetState(); }

// `Reverse` is resolved against the present direction before it is stored, so the memory holds
// only left or right. `flipX` means facing left.
void AIState_Base::ChangeDir(WalkDirection direction) {
  Memory().direction = direction == WalkDirection::Reverse ? Opposite(Memory().direction) : direction;
  ActorState().flipX = Memory().direction == WalkDirection::Left;
}

WalkDirection AIState_Base::DecideDir(int fromId, int toId) const {
  const Game::GameObject* from = ActionWorld::FindObject(fromId);
  const Game::GameObject* to = ActionWorld::FindObject(toId);
  if (from && to) return DirectionOf(OffsetBetween(*from, *to));
  return ActorState().flipX ? WalkDirection::Left : WalkDirection::Right;
}

void AIState_Base::HeadFor(WalkDirection direction) {
  ChangeDir(direction);
  Memory().moveTargetX = PointAhead(ActorState(), kStrollLength);
}

PUMO_REGISTER(AIStateIdle);

// The target point is reset to 0, so that the move state can tell when nobody has set a new one.
void AIStateIdle::OnEnter() {
  ActionUtil::SendMsgChangeState(&Actor(), StateName::kMove);
  m_idleTimeLeft = kIdleTime.Draw();
  Memory().moveTargetX = 0;
}

// The order is the priority: allies first, then the target, then patrol. Without a target, idling
// ends in the same update, as a stroll starts at once.
void AIStateIdle::OnUpdate(float dt) {
  if (HelpAlly()) return;
  if (const Game::GameObject* target = ActionWorld::FindObject(Controller().CheckTarget())) return Engage(*target, dt);
  Memory().targetId = kNoObjectId;
  Stroll(GetPatrolDirection());
}

// Takes the first ready skill meant for the own team that has an ally in range. The ally is not
// stored as the target, and a sleeping fighter gets here too, since only `Engage` checks for
// sleep.
bool AIStateIdle::HelpAlly() {
  for (const CmpStateSkill* skill : Controller().GetSkills()) {
    if (!skill->IsReady() || !skill->IsTargetToSameTeam) continue;
    const int allyId = Controller().FindTarget(skill->SkillRange, Allegiance::Allies);
    if (const Game::GameObject* ally = ActionWorld::FindObject(allyId)) {
      UseSkill(skill->GetStateName(), *ally);
      return true;
    }
  }
  return false;
}

void AIStateIdle::Engage(const Game::GameObject& target, float dt) {
  if (Controller().IsSleep()) return;
  const SkillChoice choice = Controller().CheckSkill(target);
  if (choice.skill) return UseSkill(choice.skill->get().GetStateName(), target);
  // Too far away leads to a chase, and skills that are not ready make the fighter back off: with
  // the target to the right, it strolls left. When nothing was drawn, it stays and tries again at
  // the next update.
  switch (choice.miss) {
    case SkillCheck::OutOfRange: return ChangeTo<AIStateChase>();
    case SkillCheck::NoneReady: return Stroll(Opposite(DirectionOf(OffsetBetween(Actor(), target))));
    case SkillCheck::NoSkills:
      m_idleTimeLeft -= dt;
      if (m_idleTimeLeft < 0) ChangeTo<AIStateChase>();
      return;
    case SkillCheck::NothingDrawn: return;
  }
}

// With bounds 300 and 800, a fighter at 850 goes left, one at 250 goes right, and one at 500 keeps
// its direction. Without bounds each stroll reverses the last, so it paces to and fro. Bounds are
// looked at only when a stroll begins, so a stroll may end beyond one.
WalkDirection AIStateIdle::GetPatrolDirection() const {
  const AIMemory& memory = Memory();
  const float x = ActorState().position.x;
  const bool hasLeftBound = memory.patrolLeft > 0;
  const bool hasRightBound = memory.patrolRight > 0;
  if (hasRightBound && x > memory.patrolRight) return WalkDirection::Left;
  if (hasLeftBound && x < memory.patrolLeft) return WalkDirection::Right;
  return hasLeftBound || hasRightBound ? memory.direction : WalkDirection::Reverse;
}

void AIStateIdle::Stroll(WalkDirection direction) {
  HeadFor(direction);
  ChangeTo<AIStateMove>();
}

void AIStateIdle::UseSkill(const Util::String& stateName, const Game::GameObject& target) {
  ChangeDir(DirectionOf(OffsetBetween(Actor(), target)));
  // Must come before the change of state, as the attack state reads it on entry.
  GetStateMachine()->AddStateArg({AIStateAttack::kStateArg, stateName});
  ChangeTo<AIStateAttack>();
}

PUMO_REGISTER(AIStateMove);

void AIStateMove::OnEnter() {
  if (Memory().moveTargetX == 0) {
    g_error("AIStateMove::OnEnter() - no target pos \n");
    return ChangeTo<AIStateIdle>();
  }
  ActorState().velocity = Memory().moveVelocity;
  ActorState().maxVelocity = Memory().moveVelocity;
}

void AIStateMove::OnUpdate(float) {
  // Being past the point counts, as one long frame can carry the walker right over it.
  if (DistanceAhead(ActorState(), Memory().moveTargetX) < kArrivalDistance) ChangeTo<AIStateIdle>();
  // Reads and clears the flag in one step, so that one hit turns the walker once.
  if (std::exchange(Memory().blocked, false)) {
    HeadFor(WalkDirection::Reverse);
    g_printf("AIStateMove::OnUpdate - HitObstacle \n");
  }
  // Comes last, so that the map's ends overrule a turn at an obstacle.
  KeepOffMapEnds();
}

// On a map 2000 wide, a walker at 1950 is sent left and one at 50 right. Without a map only the
// left end counts.
void AIStateMove::KeepOffMapEnds() {
  const ActionMap* map = ActionWorld::Map();
  const float x = ActorState().position.x;
  if (x < kMapEndMargin) {
    HeadFor(WalkDirection::Right);
  } else if (map && x > map->GetSizeX() - kMapEndMargin) {
    HeadFor(WalkDirection::Left);
  }
}

PUMO_REGISTER(AIStateChase);

// The direction is chosen here and not updated later, so a target that slips past is not followed
// round.
void AIStateChase::OnEnter() {
  if (Memory().targetId != kNoObjectId) m_chaseId = Memory().targetId;
  ChangeDir(DecideDir(Actor().GetUniqueId(), m_chaseId));
}

void AIStateChase::OnUpdate(float) {
  const Game::GameObject* chased = ActionWorld::FindObject(m_chaseId);
  if (!chased || std::abs(OffsetBetween(Actor(), *chased)) < Memory().attackRange) {
    // Only x is stopped; motion along the other axes goes on.
    ActorState().velocity.x = 0;
    return ChangeTo<AIStateIdle>();
  }
  ActorState().velocity.x = Memory().moveVelocity.x;
  ActorState().maxVelocity = Memory().moveVelocity;
  // Idle then looks for a target again, and may start a new chase.
  if (GetStateMachine()->GetStateTime() >= kLongestChase) ChangeTo<AIStateIdle>();
}

PUMO_REGISTER(AIStateAttack);

void AIStateAttack::OnEnter() {
  m_attackState = GetStateMachine()->GetStateArg(kStateArg).GetString();
  if (m_attackState.IsEmpty()) return ChangeTo<AIStateIdle>();
  Controller().CalcAutoAttackRange();
  ActionUtil::SendMsgChangeState(&Actor(), m_attackState);
}

// Makes the next decision start without the old target.
void AIStateAttack::OnExit() { Memory().targetId = kNoObjectId; }

void AIStateAttack::StateEnd(const Util::String& stateName) {
  // Leaving some other state, such as the move state that idle asked for, must not end the attack.
  if (stateName != m_attackState) return;
  ChangeTo<AIStateIdle>();
  // While this rest lasts, `Engage` does nothing.
  Controller().SetSleep();
}
