/*
 * Drives a computer-controlled fighter by running a state machine of idle, chase, move and attack
 * states beside a memory of target, ranges and movement. Activation creates the memory, fills it,
 * then builds the machine and starts it in idle. While the stage runs, each frame updates the
 * machine if the fighter's action state allows it. Messages steer it in between: damage and
 * contact can replace the target and restart idle, the target's death clears it, and the end of an
 * action state goes to the current AI state.
 */
#include "qv_code/qv_game/gameplay/controllers/qv_cmp_ai_controller.h"

#include <cmath>

#include "action/data/random_mt.h"
#include "action/runtime/components/cmp_status.h"
#include "action/runtime/states/cmp_state_manager.h"
#include "action/runtime/states/cmp_state_skill.h"
#include "action/runtime/world/action_world.h"
#include "framework/io/log.h"
#include "qv_code/qv_game/gameplay/ai/ai_states.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"

namespace {

// Pixels, for a fighter without a basic attack.
constexpr float kDefaultAttackRange = 80;
constexpr float kDefaultSightRange = 300;

// A skill that reaches 100 pixels gives a sight of 300.
constexpr float kSightPerSkillRange = 3;

/// The breather after an attack, of half a second to a second.
constexpr RandomDelay kSleepTime{30, 60};

// How often a skill in a slot is drawn, against the others in range: the basic attack most, the first equipped skill
// more than the other two.
constexpr int kAttackSlotWeight = 50;
constexpr int kFirstSlotWeight = 30;
constexpr int kOtherSlotWeight = 20;

// The weights are relative: with only the basic attack and slot 1 in range, they stand at 50 to
// 20. A skill in an unknown slot is reported and weighs 0.
int GetSlotWeight(int slot) {
  switch (slot) {
    case kAttackSkillSlot: return kAttackSlotWeight;
    case 0: return kFirstSlotWeight;
    case 1:
    case 2: return kOtherSlotWeight;
    default: g_error("Invalid Skill Slot Type \n"); return 0;
  }
}

}  // namespace

PUMO_REGISTER(qvCmpAIController);

void qvCmpAIController::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&qvCmpAIController::OnDead>();
  Accept<&qvCmpAIController::OnGetTarget>();
  Accept<&qvCmpAIController::OnState>();
}

// The order matters: PrepareMemory writes to the memory, so that must exist first, and the machine
// comes last so that idle starts with the target and ranges already set.
void qvCmpAIController::OnActivate() {
  Super::OnActivate();
  m_memory = AIMemory::Create();
  if (const CmpStatus* status = Self().FindGameComponent<CmpStatus>()) {
    m_memory->moveVelocity.x = status->GetCurStatus().MoveSpeed;
  }
  PrepareMemory();

  m_machine = MicroStateMachine::Create();
  m_machine->SetParent(this);
  m_machine->AddStates<AIStateIdle, AIStateChase, AIStateMove, AIStateAttack>();
  m_machine->ChangeState<AIStateIdle>();
}

// The defaults go in first because a basic attack, if there is one, overwrites both ranges.
void qvCmpAIController::PrepareMemory() {
  m_memory->attackRange = kDefaultAttackRange;
  m_memory->sightRange = kDefaultSightRange;
  if (const CmpStateSkill* attack = GetBasicAttack()) SetRangesFor(*attack);
  // With the companion as first target, CheckTarget returns her without a search, until she dies
  // or another opponent hits or touches the fighter.
  if (Levels().GetRollType() == RoleType::Defence) m_memory->targetId = Levels().GetCompanionId();
  SetSleep();
}

void qvCmpAIController::SetRangesFor(const CmpStateSkill& skill) {
  m_memory->attackRange = skill.SkillRange;
  m_memory->sightRange = kSightPerSkillRange * skill.SkillRange;
}

// Memory and machine objects stay allocated until the next OnActivate replaces them, so the
// getters remain usable after this.
void qvCmpAIController::OnDeactivate() {
  m_memory->targetId = kNoObjectId;
  m_machine->Cleanup();
  Super::OnDeactivate();
}

void qvCmpAIController::OnFrame() {
  Super::OnFrame();
  if (!ActionWorld::IsRunning()) return;
  const bool canAct = !IsInvalidState(GetCurrentState());
  // A flyer is told on every running frame, also when it cannot act, so that hovering is switched
  // off as well as on.
  if (SelfState().flying) SetHovering(canAct);
  if (canAct && !GetCurrentState().IsEmpty()) m_machine->UpdateState(Self().GetFrameTime());
}

// The answer is written into the request itself, for its sender to read. Unlike CheckTarget, this
// never starts a search.
void qvCmpAIController::OnGetTarget(ActionGame::GetTarget& request) const { request.targetId = m_memory->targetId; }

// Only the end of an action state counts. After one that forbids thinking, such as a hit, the
// machine starts over from idle; after any other, the current AI state learns which one has ended.
void qvCmpAIController::OnState(const ActionGame::NotifyState& message) {
  if (message.phase != ActionGame::StatePhase::Left) return;
  if (IsInvalidState(message.stateName)) {
    m_machine->ChangeState<AIStateIdle>();
  } else if (MicroState* current = m_machine->GetCurrentState()) {
    auto* state = Core::Downcast<AIState_Base>(current);
    state ? state->StateEnd(message.stateName)
          : g_error("qvCmpAIController::OnState - %s is no AI state\n", current->GetClassName().AsCharPtr());
  }
}

void qvCmpAIController::OnDead(const ActionGame::NotifyDead& message) {
  if (message.uniqueId == m_memory->targetId) m_memory->targetId = kNoObjectId;
}

// The attacker is looked up by id and may be gone by now, in which case the target stays as it is.
void qvCmpAIController::ProcessDamage(const ActionGame::NotifyDamage& message) {
  Super::ProcessDamage(message);
  if (const Game::GameObject* attacker = ActionWorld::FindObject(message.attackerId)) TurnOnOpponent(*attacker);
}

void qvCmpAIController::ProcessHitObject(const ActionGame::HitObject& message) {
  // Touching the present target must not restart idle in the middle of a fight.
  if (message.otherId == m_memory->targetId) return;
  const Game::GameObject* other = ActionWorld::FindObject(message.otherId);
  if (!other) return;
  if (other->GetKind() != ObjectKind::Obstacle) {
    // An obstacle blocks only if it lies the way the fighter is heading: a wall on the right stops
    // one heading right, but not one that is walking away from it.
    TurnOnOpponent(*other);
  } else if (DirectionOf(OffsetBetween(Self(), *other)) == m_memory->direction) {
    m_memory->blocked = true;
  }
}

// Replaces even a living target, and restarts idle also when the same opponent strikes again.
// Allies and things that are no characters change nothing.
void qvCmpAIController::TurnOnOpponent(const Game::GameObject& other) {
  if (!IsOpponent(Self(), other)) return;
  m_memory->targetId = other.GetUniqueId();
  m_machine->ChangeState<AIStateIdle>();
}

int qvCmpAIController::FindTarget(float range, Allegiance allegiance, int side) const {
  Util::Array<int> found;
  ForEachCharacter(Self(), allegiance, [&](const Game::GameObject& other) {
    // The product is positive when offset and side share a sign: -40 times -1 gives 40. Someone at
    // exactly the same x is on neither side.
    const bool isOnSide = side == 0 || OffsetBetween(Self(), other) * static_cast<float>(side) > 0;
    if (isOnSide && DistanceBetween(Self(), other) < range) found.Append(other.GetUniqueId());
  });
  return found.IsEmpty() ? kNoObjectId : found[RandomMT::RandomNumberRange(0, found.Size() - 1)];
}

int qvCmpAIController::CheckTarget() {
  // A target once taken is kept even when it leaves sight, since the range is tested only in a new
  // search.
  if (m_memory->targetId == kNoObjectId) m_memory->targetId = FindTarget(m_memory->sightRange, Allegiance::Opponents);
  return m_memory->targetId;
}

const Util::Array<CmpStateSkill*>& qvCmpAIController::GetSkills() const {
  // The function returns a reference, so the empty list has to outlive the call.
  static const Util::Array<CmpStateSkill*> kNoSkills;
  const auto* states = Self().FindGameComponent<CmpStateManager>();
  return states ? states->GetSkills() : kNoSkills;
}

const CmpStateSkill* qvCmpAIController::GetBasicAttack() const {
  const auto* states = Self().FindGameComponent<CmpStateManager>();
  return states ? states->GetSkillInSlot(kAttackSkillSlot) : nullptr;
}

SkillChoice qvCmpAIController::CheckSkill(const Game::GameObject& target) {
  if (GetSkills().IsEmpty()) return {.miss = SkillCheck::NoSkills};

  // Reach is measured along the stage only, whereas FindTarget counts height too.
  const float distance = std::abs(OffsetBetween(Self(), target));
  bool isAnyReady = false;
  Util::Array<const CmpStateSkill*> inRange;
  // Runs parallel to `inRange`, so that an index drawn from the weights also picks the skill.
  Util::Array<int> weights;
  for (const CmpStateSkill* skill : GetSkills()) {
    if (!skill->IsReady() || skill->IsTargetToSameTeam) continue;
    isAnyReady = true;
    // Comes before the range test, so that a ready skill that falls short still sets how near the
    // fighter must come. With a range of 100 and a target at 150, attack range becomes 100 and the
    // skill is passed over.
    SetRangesFor(*skill);
    if (distance >= skill->SkillRange) continue;
    inRange.Append(skill);
    weights.Append(GetSlotWeight(skill->SkillSlot));
  }
  if (inRange.IsEmpty()) return {.miss = isAnyReady ? SkillCheck::OutOfRange : SkillCheck::NoneReady};

  // A single candidate needs no draw and is taken whatever its weight.
  const int drawn = inRange.Size() == 1 ? 0 : RandomMT::RandomNumberRangeWeight(weights);
  if (!inRange.IsValidIndex(drawn)) return {.miss = SkillCheck::NothingDrawn};
  return {.skill = *inRange[drawn]};
}

// Counts from now, so a call during a pause replaces its end instead of adding to it.
void qvCmpAIController::SetSleep() { m_sleepUntil = ActionWorld::Time() + kSleepTime.Draw(); }

bool qvCmpAIController::IsSleep() const { return ActionWorld::Time() < m_sleepUntil; }
