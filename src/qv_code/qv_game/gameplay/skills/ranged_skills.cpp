/*
 * Skills that launch projectiles or dash, each a thin layer over ScriptedSkill. The light ball is
 * pure data, a list of steps that the base plays through. The meteor skill has no steps: it counts
 * time in OnUpdate, creates its projectiles itself and calls Finish. The other two set only their
 * animation, cool time and reach, after the base's InitState.
 */
#include "qv_code/qv_game/gameplay/skills/ranged_skills.h"

#include "action/data/random_mt.h"
#include "action/runtime/managers/util_manager.h"
#include "action/runtime/states/cmp_state_manager.h"
#include "qv_code/qv_game/data/table_keys.h"

namespace {

constexpr int kMeteorCount = 5;

// Seconds.
constexpr float kMeteorWindUp = 0.5f;
constexpr float kMeteorInterval = 0.15f;

// Pixels. Each meteor appears somewhere in a band of its own.
constexpr int kMeteorBandWidth = 40;
constexpr float kMeteorHeight = 400;

// Pixels per second.
constexpr float kMeteorTopSpeed = 500;
constexpr float kLightBallStartSpeed = 550;
constexpr float kLightBallFlySpeed = 700;

// These classes fix their seconds between uses and their reach in pixels, whatever the skill table says.
constexpr float kShotCoolTime = 5;
constexpr float kShotReach = 600;
constexpr float kCarouselCoolTime = 20;
constexpr float kCarouselReach = 200;

// The landing sets no velocity, so entering that step leaves the actor's motion as it is.
constexpr SkillStep kLightBallSteps[] = {
    {.anim = "skill_lightball_start", .velocity = Math::float3(kLightBallStartSpeed, 0, 0)},
    {.anim = "skill_lightball_fly", .velocity = Math::float3(kLightBallFlySpeed, 0, 0)},
    {.anim = "skill_lightball_land"},
};

const char* DrawMeteorKind() {
  constexpr int kPercent = 100;
  // An even choice: a draw of 49 takes the first kind, 50 the second.
  return kMeteors[RandomMT::RandomNumberRange(0, kPercent - 1) < kPercent / 2 ? 0 : 1];
}

}  // namespace

PUMO_REGISTER(qvCmpSkillMeteor);

qvCmpSkillMeteor::qvCmpSkillMeteor() : Super({.topSpeed = kMeteorTopSpeed}) {}

void qvCmpSkillMeteor::InitState() {
  Super::InitState();
  m_returnsToDefault = false;
}

void qvCmpSkillMeteor::OnEnter() {
  Super::OnEnter();
  m_dropped = 0;
  m_timeSinceDrop = 0;
}

void qvCmpSkillMeteor::OnUpdate(float dt) {
  Super::OnUpdate(dt);
  // The drop timer stands still during the wind-up, so the first meteor comes an interval after
  // it, and all five take about 0.5 + 5 * 0.15 = 1.25 seconds or more.
  if (StateMgr().GetStateTime() <= kMeteorWindUp) return;
  m_timeSinceDrop += dt;
  if (m_timeSinceDrop <= kMeteorInterval) return;
  // Time beyond the interval is lost, not carried over: with updates of 0.1 seconds, meteors fall
  // 0.2 seconds apart.
  m_timeSinceDrop = 0;
  DropMeteor();
  if (++m_dropped >= kMeteorCount) Finish();
}

void qvCmpSkillMeteor::DropMeteor() {
  const GameObjectState& state = SelfState();
  // The bands mirror each other: the second meteor, with m_dropped at 1, falls 40 to 80 pixels to
  // the right, or from -80 to -40 when flipped.
  const int bandStart = kMeteorBandWidth * (state.flipX ? -(m_dropped + 1) : m_dropped);
  const int offset = RandomMT::RandomNumberRange(bandStart, bandStart + kMeteorBandWidth);
  const Math::float3 position = state.position + Math::float3(static_cast<float>(offset), 0, kMeteorHeight);
  UtilManager::Instance()->CreateProjectile(DrawMeteorKind(), position, state.flipX, &Self(), Self().GetTeam());
}

PUMO_REGISTER(qvCmpSkillLightBall);

qvCmpSkillLightBall::qvCmpSkillLightBall()
    : Super({.steps = kLightBallSteps, .topSpeed = kSkillTopSpeed, .keepsMomentum = true}) {}

PUMO_REGISTER(qvCmpSkillRangeAI);

qvCmpSkillRangeAI::qvCmpSkillRangeAI() : Super({.topSpeed = kStrikeTopSpeed}) {}

void qvCmpSkillRangeAI::InitState() {
  Super::InitState();
  SetAnimName({"attack_range", AnimNeeds::Shot});
  CoolTime = kShotCoolTime;
  SkillRange = kShotReach;
}

PUMO_REGISTER(qvCmpSkillDeru);

qvCmpSkillDeru::qvCmpSkillDeru() : Super(SkillScript()) {}

void qvCmpSkillDeru::InitState() {
  Super::InitState();
  SetAnimName("skill3");
  CoolTime = kCarouselCoolTime;
  SkillRange = kCarouselReach;
}
