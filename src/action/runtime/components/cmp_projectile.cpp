/*
 * Ends a projectile and paces its repeated hits. Each frame it checks in turn for landing, life
 * time, range and the ends of the map, then turns the projectile along its flight and counts down
 * to the next hit. Landed attacks use up MaxDamageCount and restart the countdown, whose end
 * empties the collision component's hit list so that the same targets can be struck again. Removal
 * takes effect only at the end of the frame, so code after RemoveSelf still runs.
 */
#include "action/runtime/components/cmp_projectile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "action/messages/animation_messages.h"
#include "action/messages/sprite_messages.h"
#include "action/messages/status_messages.h"
#include "action/runtime/world/action_map.h"
#include "action/runtime/world/action_world.h"
#include "framework/property/property_data.h"

namespace {

// A projectile vanishes this many pixels short of the map's ends.
constexpr float kLeftMargin = 50;
// On a map 2000 wide a projectile goes at x below 50 or above 1800.
constexpr float kRightMargin = 200;

constexpr float kHitSpellTime = 1;

/// Degrees, clockwise from the facing.
float GetFlightAngle(float forward, float upward) {
  const float speed = std::sqrt(forward * forward + upward * upward);
  if (speed == 0) return 0;
  // 100 forward and 100 upward give a cosine of 0.707 and so 45, returned as -45. The clamp
  // matters because rounding can push the quotient just past 1, where acos has no result.
  const float angle = std::acos(std::clamp(forward / speed, -1.0f, 1.0f)) * 180 / std::numbers::pi_v<float>;
  return upward > 0 ? -angle : angle;
}

}  // namespace

PUMO_REGISTER_PERSISTENT(CmpProjectile);

void CmpProjectile::DefineProperties(Property::PropertyData& table) {
  table.Add("LifeTime", &CmpProjectile::LifeTime);
  table.Add("GroundEffect", &CmpProjectile::GroundEffect);
  table.Add("ResetAttackTime", &CmpProjectile::ResetAttackTime);
  table.Add("MaxDamageCount", &CmpProjectile::MaxDamageCount);
}

void CmpProjectile::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&CmpProjectile::OnAttackLanded>();
  Accept<&CmpProjectile::OnHitObject>();
  Accept<ActionGame::NotifyProjInfo>();
  Accept<ActionGame::NotifyCollision>();
}

void CmpProjectile::SetupCallbacks() {
  Super::SetupCallbacks();
  RegisterCallback(ENUM_CALLBACK_TYPE::Frame);
}

void CmpProjectile::OnActivate() {
  Super::OnActivate();
  // One that starts level stays level.
  if (SelfState().velocity.z == 0) SelfState().gravity = false;
  m_start = SelfState().position;
}

void CmpProjectile::OnAttackLanded(const ActionGame::NotifyAttack& message) {
  m_resetTimer = ResetAttackTime;
  ProcessAttack(message);
}

void CmpProjectile::ProcessAttack(const ActionGame::NotifyAttack& message) {
  Game::GameObject* target = ActionWorld::FindObject(message.targetId);
  if (!target || target->GetKind() != ObjectKind::Character) return;
  // The rule picks one side: with countsOwnTeam only team-mates count, without it only others.
  if ((target->GetTeam() == Self().GetTeam()) != m_rules.countsOwnTeam) return;

  // The property itself is the counter: from 3, the third counted hit removes the projectile. That
  // last target still receives the spell below.
  if (--MaxDamageCount <= 0) RemoveSelf();
  if (m_rules.hitSpell == kNoSpell) return;
  ActionGame::AddSpell spell;
  spell.target = target;
  spell.spellIndex = m_rules.hitSpell;
  spell.duration = kHitSpellTime;
  target->SendMsg(spell);
}

void CmpProjectile::OnHitObject(const ActionGame::HitObject& message) {
  if (ActionWorld::IsObstacle(message.otherId)) RemoveSelf();
}

void CmpProjectile::OnFrame() {
  const float dt = Self().GetFrameTime();
  m_elapsed += dt;
  if (!m_hasLanded && m_rules.endsOnGround && SelfState().grounded) Land();

  // Unlike an effect's, a life time of 0 is no exemption: the projectile ends as soon as any time
  // has passed.
  if (m_elapsed > LifeTime) {
    EndWithGroundEffect();
  } else if ((SelfState().position - m_start).length() > m_rules.maxRange) {
    RemoveSelf();
  } else {
    if (HasLeftMap()) RemoveSelf();
    if (m_rules.turnsWithFlight) TurnAlongFlight();
    CountDownToNextHit(dt);
  }
}

void CmpProjectile::Land() {
  // Keeps the landing from running again on a later frame.
  m_hasLanded = true;
  SelfState().velocity = {};
  ActionGame::StopAnim stop;
  SendToSelf(stop);
  EndWithGroundEffect();
}

void CmpProjectile::EndWithGroundEffect() {
  // Landing and running out of time can fall in the same frame; this prevents a second effect.
  if (Self().IsRemovePending()) return;
  ActionWorld::ShowEffect(GroundEffect, SelfState().position, Self().GetTeam());
  RemoveSelf();
}

bool CmpProjectile::HasLeftMap() const {
  const ActionMap* map = ActionWorld::Map();
  const float x = SelfState().position.x;
  return map && (x < kLeftMargin || x > map->GetSizeX() - kRightMargin);
}

void CmpProjectile::TurnAlongFlight() {
  const GameObjectState& state = SelfState();
  const float angle = GetFlightAngle(state.velocity.x, state.velocity.z);
  ActionGame::SetRotate rotate;
  // The angle is taken along the facing, so it is mirrored for a flipped projectile: -45 becomes
  // 45.
  rotate.angle = state.flipX ? -angle : angle;
  SendToSelf(rotate);
}

void CmpProjectile::CountDownToNextHit(float dt) {
  // With a ResetAttackTime of 0 the countdown never starts, so the hit list is not emptied here
  // and a target is struck once.
  if (m_resetTimer <= 0) return;
  m_resetTimer -= dt;
  if (m_resetTimer > 0) return;
  ActionGame::NotifyResetHitList reset;
  SendToSelf(reset);
}
