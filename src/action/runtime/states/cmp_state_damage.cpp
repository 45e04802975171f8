/*
 * Plays out a hit as a chain of actions. The first one weighs the blow and chooses between a
 * stagger on the ground and a throw, which goes on through rising, falling, bouncing and lying.
 * Each frame the actor's speed and ground contact decide when to move on, and the manager carries
 * out the requested action after that update. Whether the hit was lethal or a launch is settled at
 * the start and steers everything up to the final change of state.
 */
#include "action/runtime/states/cmp_state_damage.h"

#include <algorithm>
#include <cmath>

#include "action/runtime/components/cmp_status.h"
#include "action/runtime/states/cmp_state_manager.h"
#include "action/runtime/world/action_world.h"
#include "platform/engine/code_name.h"

namespace {

// Where a hit ends.
const Engine::CodeName kDeadState{Engine::CodeName::State, StateName::kDead, {"CmpStateDamage"}};
const Engine::CodeName kRiseState{Engine::CodeName::State, StateName::kRise, {"CmpStateDamage"}};

/// Played at each bounce off the ground.
const Engine::CodeName kBounceSound{Engine::CodeName::Sound, "fx_battle_hit_wall"};

// Speeds in pixels per second.
constexpr float kLeastDeathKnockBack = -250;
// Being above 0, it makes every lethal hit count as a launch, so the dead always go through the
// fall.
constexpr float kLeastDeathLift = 200;
constexpr float kLeastLaunch = 300;

/// An actor of this weight takes the full force.
constexpr float kNormalWeight = 70;

// Heights in pixels.
constexpr float kAirborneHeight = 130;
constexpr float kHighestLift = 150;

constexpr int kBounceCount = 2;
constexpr float kBounceFactor = 0.5f;

// Seconds.
constexpr float kDefaultRecoveryTime = 0.3f;
constexpr float kLieTime = 0.8f;

}  // namespace

PUMO_REGISTER(CmpStateDamage);

// Urgent priority lets a hit displace a pending change of normal priority. The animation set here
// is not played on entering, as the state has actions; TakeHit picks the one to play.
CmpStateDamage::CmpStateDamage() {
  m_stateName = StateName::kDamage;
  m_priority = StatePriority::Urgent;
  m_hasActions = true;
  SetAnimName(ActorAnim::kPain);
}

void CmpStateDamage::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&CmpStateDamage::OnHitObject>();
}

void CmpStateDamage::OnEnter() {
  // This already enters the first action. TakeHit touches neither of the fields reset below, so
  // the order does no harm to it.
  Super::OnEnter();
  m_bounceVelocity = {};
  m_bounces = 0;
}

void CmpStateDamage::OnExit() {
  Super::OnExit();
  m_lieTime = 0;
  // Kept for the next hit: IsJuggled reads it when this state follows itself. The manager still
  // holds the old action at this point.
  m_lastAction = StateMgr().GetCurrentAction();
  SelfState().wallHit = false;
}

void CmpStateDamage::EnterAction(int action) {
  switch (action) {
    case kHit: return TakeHit();
    case kBouncing: return Bounce();
    case kLying: return StopMoving();
  }
}

void CmpStateDamage::UpdateAction(int action, float dt) {
  const GameObjectState& state = SelfState();
  switch (action) {
    case kStagger:
      // Both are needed: the time counts from entering the state, and an actor that is off the
      // ground staggers on until it lands.
      if (state.grounded && StateMgr().GetStateTime() >= m_recoveryTime) EndHit();
      break;
    case kRising:
      if (state.velocity.z <= 0) StateMgr().ChangeAction(kFalling);
      break;
    case kFalling:
      if (state.grounded) StateMgr().ChangeAction(kBouncing);
      break;
    case kBouncing:
      // A bounce starts on the ground with an upward speed, so ground contact alone would end it
      // at once.
      if (state.grounded && state.velocity.z <= 0) {
        // The first landing counts 1 and asks for kBouncing again, which enters the same action
        // anew; the second counts 2 and leads to kLying. That makes two bounces with the one that
        // ended the fall.
        StateMgr().ChangeAction(++m_bounces < kBounceCount ? kBouncing : kLying);
      }
      break;
    case kLying:
      m_lieTime += dt;
      // The dead do not wait out the time.
      if (m_lieTime > kLieTime || m_dead) EndHit();
      break;
  }
}

void CmpStateDamage::TakeHit() {
  const CmpStatus* status = Self().FindGameComponent<CmpStatus>();
  // Has to be known before GetWeightedForce, which reads it.
  m_dead = status && status->GetDeath();
  m_recoveryTime = StateMgr().GetStateArg(DamageArg::kRecoveryTime, kDefaultRecoveryTime);
  m_force = GetWeightedForce();

  // Any one is enough: already higher than 130, pushed upward, or hit again after being thrown.
  m_launched = SelfState().position.z > kAirborneHeight || m_force.z > 0 || IsJuggled();
  if (m_launched) {
    // After the weighting, so that even the heaviest leaves the ground.
    m_force.z = std::max(m_force.z, kLeastLaunch);
    LiftToHitPoint();
  }
  SelfState().velocity = m_force;
  SelfState().acceleration = {};
  // Only a request. UpdateAction does nothing for kHit, so the manager goes on to the new action
  // in the same update unless another state is pending.
  StateMgr().ChangeAction(m_launched ? kRising : kStagger);
  SwitchAnim(m_launched ? ActorAnim::kPainAir : ActorAnim::kPain);
}

// Listed by name because AnimName holds only the latest choice, and the landing never goes through
// it.
Util::Array<PlayedAnim> CmpStateDamage::GetPlayedAnims(Team) const {
  return {ActorAnim::kPain, ActorAnim::kPainAir, ActorAnim::kLand};
}

// The least values for a lethal hit apply before the weight does: a push of -100 becomes -250, and
// at weight 140 it ends as -125. A weight of 0, or no status, leaves the force unscaled.
Math::float3 CmpStateDamage::GetWeightedForce() const {
  Math::float3 force = StateMgr().GetStateArg(DamageArg::kForce, Math::float3());
  if (m_dead) {
    force.x = std::min(force.x, kLeastDeathKnockBack);
    force.z = std::max(force.z, kLeastDeathLift);
  }
  const CmpStatus* status = Self().FindGameComponent<CmpStatus>();
  const float weight = status ? status->GetCurStatus().Weight : 0;
  return weight > 0 ? force * (kNormalWeight / weight) : force;
}

bool CmpStateDamage::IsJuggled() const {
  // A state is a single component, so after a hit upon a hit the previous state is this very
  // object. The cast gives null for other kinds of state.
  const auto* previous = dynamic_cast<const CmpStateDamage*>(StateMgr().GetPreviousState());
  return previous && previous->m_lastAction != kStagger;
}

void CmpStateDamage::LiftToHitPoint() const {
  const Util::Variant* height = StateMgr().FindStateArg(DamageArg::kStartHeight);
  if (!height) return;
  ActionGame::SetPos lift;
  lift.pos = SelfState().position;
  // A height to be set, not added: 170 becomes 150, and 90 stays 90. Without the argument the
  // actor stays where it is.
  lift.pos.z = std::min(height->GetFloat(), kHighestLift);
  SendToSelf(lift);
}

void CmpStateDamage::Bounce() {
  // Zero marks the first bounce. A launch has an upward force of at least 300, so the value is not
  // zero again by the second.
  if (m_bounceVelocity == Math::float3::ZERO) {
    m_bounceVelocity = {m_force.x, 0, std::abs(m_force.z)};
    PlayAnim(ActorAnim::kLand.name);
  }
  // An upward force of 300 gives 150 on the first bounce and 75 on the second.
  m_bounceVelocity *= kBounceFactor;
  SelfState().velocity = m_bounceVelocity;
  SelfState().wallHit = true;
  ActionWorld::PlaySound(kBounceSound.Name());
}

void CmpStateDamage::EndHit() {
  // Tested first, as a lethal hit is also a launch and would otherwise end in rising.
  if (m_dead) {
    StateMgr().ChangeState(kDeadState.Name());
  } else if (!m_launched) {
    StateMgr().ChangeState(StateName::kMove);
  } else {
    if (IsBoss()) GuardBoss();
    StateMgr().ChangeState(kRiseState.Name());
  }
}

void CmpStateDamage::OnHitObject(const ActionGame::HitObject& message) {
  // The message arrives even when another state is current, so that has to be ruled out here.
  if (!IsCurrent() || !IsBoss() || !ActionWorld::IsObstacle(message.otherId)) return;
  const CmpStatus* status = Self().FindGameComponent<CmpStatus>();
  // A boss that already has a defence gets no second guard.
  if (status && status->GetDefenceType() == DefenceType::None) GuardBoss();
}

bool CmpStateDamage::IsBoss() const { return Self().GetUniqueId() == ActionWorld::BossId(); }

void CmpStateDamage::GuardBoss() const {
  ActionGame::AddSpell guard;
  guard.target = &Self();
  guard.spellIndex = kBossRecoverySpell;
  SendToSelf(guard);
}
