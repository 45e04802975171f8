/*
 * Moves the actor by setting its velocity and gravity, and lets the physics state decide when a
 * flight is over. Jumps and leaps check velocity and ground contact on each update, so the end of
 * an animation does not end their flight. The slide runs until a swipe stops it. The dodge goes to
 * its second step only when a message reports an evaded attack at the right moment.
 */
#include "qv_code/qv_game/gameplay/skills/movement_skills.h"

#include "action/data/random_mt.h"
#include "action/runtime/components/cmp_controller.h"
#include "action/runtime/states/cmp_state_manager.h"
#include "action/runtime/states/state_names.h"
#include "action/runtime/world/action_world.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"

namespace {

// Pixels per second.
constexpr float kJumpPower = 700;
// Negative, so it pushes downwards and shortens the time that the jump hangs at its peak.
constexpr float kPushAtTheTop = -200;
constexpr float kLeapSpeed = 1000;
constexpr Math::float3 kSlideVelocity{400, 0, 0};
constexpr float kSlideTopSpeed = 500;

// Pixels per second squared.
constexpr int kLeapGravity = 2000;
constexpr int kHighLeapGravitySpread = 500;

/// Seconds from the start of a dodge.
constexpr float kCounterWindow = 0.3f;

constexpr AnimationName kAirAttackAnim{"jump_fly_attack"};

constexpr SkillStep kJumpSteps[] = {
    {.anim = ActorAnim::kJumpStart},
    {.anim = ActorAnim::kJumpFly},
    {},
    {.anim = ActorAnim::kJumpLand, .velocity = kStandStill},
};
// A leap flies until it lands.
constexpr SkillStep kHighLeapSteps[] = {
    {.anim = "skill_jumpatk_start"},
    {.anim = {"skill_jumpatk_fly", AnimEnding::Left},
     .velocity = Math::float3(kLeapSpeed, 0, 600),
     .topSpeed = kLeapSpeed},
    {.anim = "skill_jumpatk_land", .velocity = kStandStill},
};
constexpr SkillStep kLowLeapSteps[] = {
    {.anim = "skill_powerhand_start"},
    {.anim = {"skill_powerhand_fly2", AnimEnding::Left},
     .velocity = Math::float3(kLeapSpeed, 0, 400),
     .topSpeed = kLeapSpeed},
    {.anim = "skill_powerhand_attack", .velocity = kStandStill},
};
// The counter follows only from OnAttackEvaded, never from the dodge running out.
constexpr SkillStep kDodgeSteps[] = {{{"dodge", AnimNeeds::Untouchable}}, {"counter"}};

}  // namespace

PUMO_REGISTER(qvCmpSkillJump);

qvCmpSkillJump::qvCmpSkillJump() : Super({.steps = kJumpSteps, .keepsMomentum = true}) {}

void qvCmpSkillJump::OnEnter() {
  Super::OnEnter();
  m_hasAttacked = false;
}

void qvCmpSkillJump::EnterAction(int action) {
  GameObjectState& state = SelfState();
  if (action == kRise) {
    // Cleared by hand, as UpdateAction relies on this flag to tell when the jump has come down.
    state.grounded = false;
    // Added to the velocity, with the other axes left alone, which is how the walking speed
    // survives the take-off.
    state.velocity.z += kJumpPower;
  } else if (action == kFall) {
    state.velocity.z += kPushAtTheTop;
  }
  Super::EnterAction(action);
}

void qvCmpSkillJump::UpdateAction(int action, float) {
  // The rise ends once the upward speed of 700 is used up. EnterAction then adds the downward
  // push, and ground contact ends the fall. As `action` keeps its old value, a single update
  // cannot go from rise to landing.
  if (SelfState().velocity.z > 0) return;
  if (action == kRise) GoToStep(kFall);
  if (action == kFall && SelfState().grounded) GoToStep(kLand);
}

void qvCmpSkillJump::MsgAnimEnd(const Util::String& animName) {
  if (IsInTheAir()) {
    // In the air the steps change by velocity and not by animation. This keeps the flying picture
    // going, and brings it back after the attack.
    PlayAnim(ActorAnim::kJumpFly.name);
  } else {
    Super::MsgAnimEnd(animName);
  }
}

Util::Array<PlayedAnim> qvCmpSkillJump::GetPlayedAnims(Team team) const {
  Util::Array<PlayedAnim> names = Super::GetPlayedAnims(team);
  // No step names this animation, so the base class cannot know of it.
  names.Append(kAirAttackAnim);
  return names;
}

void qvCmpSkillJump::MsgProcessInput(InputId input, ENUM_INPUT_TOUCH_TYPE touch, Math::float3) {
  if (input != InputId::Attack || touch != ENUM_INPUT_TOUCH_TYPE::Began || !IsInTheAir() || m_hasAttacked) return;
  // Only the animation changes, not the step, so the flight goes on undisturbed. The flag holds
  // until the next jump.
  m_hasAttacked = true;
  PlayAnim(kAirAttackAnim.name);
}

PUMO_REGISTER(LeapingSkill);

LeapingSkill::LeapingSkill(std::span<const SkillStep> steps, int gravitySpread)
    : Super({.steps = steps}), m_gravitySpread(gravitySpread) {}

void LeapingSkill::EnterAction(int action) {
  if (action == kFly) {
    // A spread of 500 gives a gravity from 1500 to 2500. For the high leap, rising at 600 and
    // flying at 1000, that means about 0.8 to 0.48 seconds in the air on level ground, or 800 to
    // 480 pixels. A spread of 0 draws no random number.
    const int deviation = m_gravitySpread > 0 ? RandomMT::RandomNumberRange(-m_gravitySpread, m_gravitySpread) : 0;
    SetGravity(static_cast<float>(kLeapGravity + deviation));
  }
  Super::EnterAction(action);
}

void LeapingSkill::ExitAction(int action) {
  // Gravity belongs to the actor and not to the skill. Left as it was, it would weigh on
  // everything the actor does next.
  if (action == kFly) SetGravity(CmpController::kDefaultGravity);
}

void LeapingSkill::UpdateAction(int action, float) {
  if (action == kFly && SelfState().grounded) GoToStep(kLand);
}

void LeapingSkill::MsgAnimEnd(const Util::String& animName) {
  // The flight ends on the ground and not with its animation, which may well be over sooner.
  if (CurrentStep() != kFly) Super::MsgAnimEnd(animName);
}

void LeapingSkill::SetGravity(float gravity) const {
  ActionGame::NotifyChangeGravity change;
  change.gravity = gravity;
  SendToSelf(change);
}

PUMO_REGISTER(qvCmpSkillJumpAtk);

qvCmpSkillJumpAtk::qvCmpSkillJumpAtk() : Super(kHighLeapSteps, kHighLeapGravitySpread) {}

PUMO_REGISTER(qvCmpSkillPowerhand);

qvCmpSkillPowerhand::qvCmpSkillPowerhand() : Super(kLowLeapSteps, /*gravitySpread=*/0) {}

PUMO_REGISTER(qvCmpSkillSlide);

qvCmpSkillSlide::qvCmpSkillSlide() : Super({.topSpeed = kSlideTopSpeed}) {}

void qvCmpSkillSlide::InitState() {
  Super::InitState();
  SetAnimName(ActorAnim::kSlide);
  m_returnsToDefault = false;
}

void qvCmpSkillSlide::OnEnter() {
  Super::OnEnter();
  // Set after Super::OnEnter, so that nothing done there to the velocity can undo it.
  SelfState().velocity = kSlideVelocity;
}

void qvCmpSkillSlide::MsgProcessInput(InputId input, ENUM_INPUT_TOUCH_TYPE touch, Math::float3) {
  // The beginning of the swipe is ignored; only its end stops the slide.
  if (input == InputId::SwipeDown && touch == ENUM_INPUT_TOUCH_TYPE::Ended) Finish();
}

PUMO_REGISTER(qvCmpSkillDodge);

qvCmpSkillDodge::qvCmpSkillDodge() : Super({.steps = kDodgeSteps, .topSpeed = kSkillTopSpeed}) {}

void qvCmpSkillDodge::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&qvCmpSkillDodge::OnAttackEvaded>();
}

void qvCmpSkillDodge::EnterAction(int action) {
  Super::EnterAction(action);
  // Counted on entering the step, so each counter scores once, whether or not it hits.
  if (action == kCounter) GameInfo().ProcessAchievement(AchievementType::Counters, 1);
}

// The base class would go on to the next step, and every dodge would end in a counter.
void qvCmpSkillDodge::MsgAnimEnd(const Util::String&) { Finish(); }

void qvCmpSkillDodge::OnAttackEvaded(const ActionGame::NotifyAttackCancel& message) {
  if (!IsCurrent() || !PlayerRecord().EnableCounter) return;
  // The time runs from the start of the dodge: an attack evaded at 0.29 seconds is answered, one
  // at 0.30 is not. The check of the step keeps a counter from starting another.
  if (CurrentStep() != kDodge || StateMgr().GetActionTime() >= kCounterWindow) return;
  const Game::GameObject* attacker = ActionWorld::FindObject(message.attackerId);
  // The attacker may have left the world by now, and anything that is not a character cannot be
  // countered.
  if (!attacker || attacker->GetKind() != ObjectKind::Character) return;
  // The two must face opposite ways, so a blow from somebody facing the same way as the dodger
  // gets no answer.
  if (attacker->GetState().flipX != SelfState().flipX) GoToStep(kCounter);
}
