/*
 * Takes an actor from lying on the ground to getting up or to its removal. The down state waits
 * for a landing, counts down and then asks by message for the rise or the dead state, depending on
 * the actor's status. Rising is set to return to the default state, while death gives notice on
 * entry and then blinks on the state's clock until the actor is removed.
 */
#include "action/runtime/states/downed_states.h"

#include "action/data/action_util.h"
#include "action/messages/collision_messages.h"
#include "action/messages/sprite_messages.h"
#include "action/messages/stage_messages.h"
#include "action/runtime/components/cmp_status.h"
#include "action/runtime/managers/util_manager.h"
#include "action/runtime/states/cmp_state_manager.h"
#include "action/runtime/world/action_world.h"
#include "framework/game/game_object_manager.h"
#include "platform/engine/code_name.h"

namespace {

// Where lying down ends.
const Engine::CodeName kDeadState{Engine::CodeName::State, StateName::kDead, {"CmpStateDown"}};
const Engine::CodeName kRiseState{Engine::CodeName::State, StateName::kRise, {"CmpStateDown"}};

constexpr float kDownTime = 1.5f;

constexpr int kDeathBlinks = 21;
constexpr float kBlinkInterval = 0.05f;
constexpr float kGhostAlpha = 128;

}  // namespace

PUMO_REGISTER(CmpStateDown);

CmpStateDown::CmpStateDown() {
  m_stateName = StateName::kDown;
  SetAnimName(ActorAnim::kFall);
}

void CmpStateDown::OnEnter() {
  Super::OnEnter();
  m_hasLanded = false;
  m_timeLeft = kDownTime;
  StopMoving();
}

void CmpStateDown::OnUpdate(float dt) {
  // Ground contact alone is not enough, as an actor that is just being thrown up may still count
  // as grounded. Once set, the flag stays for the rest of the state, so a bounce does not hold up
  // the countdown.
  if (SelfState().grounded && SelfState().velocity.z <= 0) m_hasLanded = true;
  if (!m_hasLanded) return;
  m_timeLeft -= dt;
  if (m_timeLeft >= 0) return;
  const CmpStatus* status = Self().FindGameComponent<CmpStatus>();
  // An actor without a CmpStatus gets up. The request is sent again on each further update until
  // the state is left.
  ActionUtil::SendMsgChangeState(&Self(), status && status->GetDeath() ? kDeadState.Name() : kRiseState.Name());
}

PUMO_REGISTER(CmpStateRise);

CmpStateRise::CmpStateRise() {
  m_stateName = StateName::kRise;
  SetAnimName(ActorAnim::kRise);
}

void CmpStateRise::InitState() {
  Super::InitState();
  m_returnsToDefault = true;
}

PUMO_REGISTER(CmpStateDead);

CmpStateDead::CmpStateDead() { m_stateName = StateName::kDead; }

void CmpStateDead::OnEnter() {
  Super::OnEnter();
  m_blinks = 0;
  m_nextBlinkTime = 0;

  ActionGame::SetUseCollision collision;
  collision.enable = false;
  SendToSelf(collision);
  SelfState().gravity = false;
  StopMoving();

  ActionGame::NotifyDead death;
  death.uniqueId = Self().GetUniqueId();
  if (const auto* objects = BaseGameFeature::GameObjectManager::Instance()) objects->Broadcast(death);
  ActionWorld::SendToLevel(death);
  UtilManager::SendSceneMessage(death);
}

void CmpStateDead::OnUpdate(float) {
  if (StateMgr().GetStateTime() <= m_nextBlinkTime) return;
  // The step is added to the last deadline and not to the current time, so late frames do not
  // stretch the blinking. The deadlines run from 0 to 20 * 0.05, which puts the twenty-first
  // change, and the removal, just after one second.
  m_nextBlinkTime += kBlinkInterval;
  ActionGame::SetAlpha blink;
  blink.alpha = m_blinks % 2 == 0 ? kGhostAlpha : 0;
  SendToSelf(blink);
  if (++m_blinks == kDeathBlinks) RemoveSelf();
}
