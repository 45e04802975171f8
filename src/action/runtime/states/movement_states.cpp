/*
 * Gives standing, walking, jumping, falling and sliding their animations, and some of them their
 * speed and their way out. The move state only follows a speed that is set elsewhere, while the
 * jump runs through numbered actions: the end of an animation brings on the next one, and reaching
 * the ground ends the flight early. Jump and fall both lead back to the move state.
 */
#include "action/runtime/states/movement_states.h"

#include "action/data/action_util.h"
#include "action/messages/collision_messages.h"
#include "action/runtime/states/cmp_state_manager.h"

namespace {

constexpr Math::float3 kJumpVelocity{200, 0, 350};
// Changes of the upward acceleration, which counts only while gravity does not.
constexpr float kTakeOffLift = 300;
constexpr float kLandingDrop = 100;
/// On a ground line below this the actor is at the bottom of the map, and a jump ends.
constexpr float kLowestGroundLine = 10;

}  // namespace

PUMO_REGISTER(CmpStateMove);

CmpStateMove::CmpStateMove() {
  m_stateName = StateName::kMove;
  SetAnimName(ActorAnim::kIdle);
}

void CmpStateMove::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<ActionGame::HitObject>();
}

void CmpStateMove::OnEnter() {
  Super::OnEnter();
  // This has to agree with the idle animation that is set for the state. Left true from an earlier
  // walk, it would make OnUpdate miss the next one and keep the idle animation.
  m_walking = false;
  StopMoving();
}

void CmpStateMove::OnUpdate(float) {
  // Only speed along x counts as walking, so an actor that moves along y alone keeps the idle
  // animation.
  const bool walking = SelfState().velocity.x != 0;
  if (walking == m_walking) return;
  m_walking = walking;
  PlayAnim(walking ? ActorAnim::kWalk.name : ActorAnim::kIdle.name, /*restart=*/walking);
}

Util::Array<PlayedAnim> CmpStateMove::GetPlayedAnims(Team) const { return {ActorAnim::kIdle, ActorAnim::kWalk}; }

PUMO_REGISTER(CmpStateIdle);

CmpStateIdle::CmpStateIdle() {
  m_stateName = StateName::kIdle;
  m_priority = StatePriority::Lowest;
  SetAnimName(ActorAnim::kIdle);
}

void CmpStateIdle::OnEnter() {
  Super::OnEnter();
  StopMoving();
}

PUMO_REGISTER(CmpStateJump);

CmpStateJump::CmpStateJump() {
  m_stateName = StateName::kJump;
  m_hasActions = true;
}

void CmpStateJump::EnterAction(int action) {
  switch (action) {
    case kStart: return SwitchAnim(ActorAnim::kJumpStart);
    case kFly:
      SelfState().velocity = kJumpVelocity;
      SelfState().acceleration.z += kTakeOffLift;
      return SwitchAnim(ActorAnim::kJumpFly);
    case kLand: return SwitchAnim(ActorAnim::kJumpLand);
  }
}

void CmpStateJump::UpdateAction(int action, float) {
  GameObjectState& state = SelfState();
  // Either condition ends the flight: at y = 9 the actor lands even when it is not grounded, at y
  // = 10 it flies on until it is.
  if (action != kFly || (!state.grounded && state.position.y >= kLowestGroundLine)) return;
  // The drop is taken off once per flight, because the switch to kLand follows this same call and
  // the next update no longer finds kFly.
  state.acceleration.z -= kLandingDrop;
  StateMgr().ChangeAction(kLand);
}

void CmpStateJump::MsgAnimEnd(const Util::String&) {
  const int action = StateMgr().GetCurrentAction();
  if (action == kLand) {
    StateMgr().ChangeState(StateName::kMove);
  } else {
    // Adding one relies on the enum following the order of the jump: kStart (0) leads to kFly (1),
    // and that to kLand (2). A flight animation that ends in the air therefore brings on the
    // landing too.
    StateMgr().ChangeAction(action + 1);
  }
}

Util::Array<PlayedAnim> CmpStateJump::GetPlayedAnims(Team) const {
  return {ActorAnim::kJumpStart, ActorAnim::kJumpFly, ActorAnim::kJumpLand};
}

PUMO_REGISTER(CmpStateFall);

CmpStateFall::CmpStateFall() {
  m_stateName = StateName::kFall;
  SetAnimName(ActorAnim::kIdle);
}

void CmpStateFall::OnUpdate(float) {
  // An actor that is already on the ground when it enters asks to leave on the first update.
  if (SelfState().grounded) ActionUtil::SendMsgChangeState(&Self(), StateName::kMove);
}

PUMO_REGISTER(CmpStateSlide);

CmpStateSlide::CmpStateSlide() {
  m_stateName = StateName::kSlide;
  SetAnimName(ActorAnim::kSlide);
}
