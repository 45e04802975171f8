/*
 * Plays two boss attacks from step tables, adding decisions only to the first. Entering the charge
 * fixes a stopping point, updates measure the distance left to it, and arrival or the time-out
 * looks once for an opponent to choose between punching and ending. The second attack is nothing
 * but its table.
 */
#include "qv_code/qv_game/gameplay/skills/boss_skills.h"

#include <cmath>

#include "action/runtime/states/cmp_state_manager.h"
#include "qv_code/qv_game/gameplay/characters.h"

namespace {

// Pixels.
constexpr float kChargeSight = 1000;
constexpr float kLongestCharge = 400;
constexpr float kStopShortBy = 100;
constexpr float kArrivalDistance = 10;
constexpr float kPunchReach = 200;

/// Pixels per second.
constexpr float kChargeSpeed = 1200;
/// Seconds. Only a charge that something holds up takes this long.
constexpr float kChargeTimeOut = 1.5f;

constexpr SkillStep kPunchSteps[] = {
    // The charge stops where it arrives, or on the clock.
    {.anim = {"skill_punch_move", AnimEnding::Left},
     .velocity = Math::float3(kChargeSpeed, 0, 0),
     .topSpeed = kChargeSpeed},
    {.anim = "skill_punch_hit", .velocity = kStandStill},
    {.anim = "skill_punch_last"},
};
constexpr SkillStep kBeamSteps[] = {{"skill_beam_ready"}, {"skill_beam_fire"}};

}  // namespace

PUMO_REGISTER(qvCmpSkillBossPunch);

qvCmpSkillBossPunch::qvCmpSkillBossPunch() : Super({.steps = kPunchSteps, .keepsMomentum = true}) {}

void qvCmpSkillBossPunch::EnterAction(int action) {
  // Picked once, before the base class enters the step, as UpdateAction measures against it from
  // then on.
  if (action == kCharge) m_chargeTargetX = ChooseChargeTarget();
  Super::EnterAction(action);
}

// For a boss at x 100 facing right, an opponent at 450 gives 350, which is 250 away and is used.
// One at 700 gives 600, which is 500 away, so the charge makes for the point 400 ahead instead.
float qvCmpSkillBossPunch::ChooseChargeTarget() const {
  const GameObjectState& state = SelfState();
  if (const Game::GameObject* opponent = FindNearestOpponent(kChargeSight)) {
    const float x = opponent->GetState().position.x + (state.flipX ? kStopShortBy : -kStopShortBy);
    if (x != 0 && std::abs(x - state.position.x) < kLongestCharge) return x;
  }
  return PointAhead(state, kLongestCharge);
}

const Game::GameObject* qvCmpSkillBossPunch::FindNearestOpponent(float range) const {
  const Game::GameObject* nearest = nullptr;
  // Each nearer opponent narrows the range for the rest. One exactly at the range is left out, and
  // of two equally near the first stays.
  ForEachCharacter(Self(), Allegiance::Opponents, [&](const Game::GameObject& other) {
    const float distance = DistanceBetween(Self(), other);
    if (distance >= range) return;
    range = distance;
    nearest = &other;
  });
  return nearest;
}

void qvCmpSkillBossPunch::UpdateAction(int action, float) {
  if (action != kCharge) return;
  const bool hasArrived = DistanceAhead(SelfState(), m_chargeTargetX) < kArrivalDistance;
  if (hasArrived || StateMgr().GetActionTime() > kChargeTimeOut) CheckAttck();
}

void qvCmpSkillBossPunch::CheckAttck() {
  if (FindNearestOpponent(kPunchReach)) {
    GoToStep(kPunch);
  } else {
    Finish();
  }
}

PUMO_REGISTER(qvCmpSkillBossBall);

qvCmpSkillBossBall::qvCmpSkillBossBall() : Super({.steps = kBeamSteps, .topSpeed = kSkillTopSpeed}) {}
