/*
 * Runs a hold as a pair of states that know each other only by object id. StartGrab sends the
 * grabber into its state first and the victim second, each with the other's id as an argument.
 * From there the grabber leads: it turns, lifts, strikes and finally frees the victim by messages,
 * while the victim places itself by the grabber's position and facing. Both look the partner up
 * afresh whenever they need it, since it may be gone.
 */
#include "qv_code/qv_game/gameplay/skills/grab_states.h"

#include "action/data/action_util.h"
#include "action/data/blueprint_type.h"
#include "action/messages/collision_messages.h"
#include "action/messages/combat_messages.h"
#include "action/messages/status_messages.h"
#include "action/runtime/managers/physics_manager.h"
#include "action/runtime/states/cmp_state_manager.h"
#include "action/runtime/states/state_names.h"
#include "action/runtime/world/action_world.h"
#include "qv_code/qv_game/gameplay/characters.h"
#include "qv_code/qv_game/gameplay/game_events.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"

namespace {

// Only the hero grabs, and only other fighters are grabbed.
const Engine::CodeName kGrabbingState{Engine::CodeName::State, StateName::kGrabAttack, {BlueprintType::kHero}};
const Engine::CodeName kGrabbedState{Engine::CodeName::State, StateName::kGrabDamage, {BlueprintType::kFighter}};

// Seconds.
constexpr float kLongestHold = 1;
constexpr float kGrabCoolTime = 1.5f;

// Pixels.
constexpr float kHoldDistance = 30;
constexpr float kThrowHitHeight = 50;

// The hold lasts until the grabber lifts, or lets go after a while.
constexpr SkillStep kGrabSteps[] = {{{"throw_grab", AnimEnding::Left}}, {}, {"throw_grab_up"}, {"throw_fly"}};
// The grabber's state ends the victim's.
constexpr AnimationName kHeldAnim{"pain_grab", AnimEnding::Left};
constexpr AnimationName kLiftedAnim{"pain_grab_up", AnimEnding::Left};

void AskForState(Game::GameObject& actor, const char* state, const char* partnerArg, const Game::GameObject& partner) {
  ActionGame::ChangeState change;
  change.stateName = state;
  // The partner's id travels as a state argument, and OnEnter of the state reads it back under the
  // same key.
  change.args = {{partnerArg, partner.GetUniqueId()}};
  actor.SendMsg(change);
}

/// It holds somebody, or will from its next update on.
bool IsGrabbing(const Game::GameObject* actor) {
  // A null actor counts as not grabbing, so the result of FindObject can be passed in unchecked.
  const auto* states = actor ? actor->FindGameComponent<CmpStateManager>() : nullptr;
  return states && (states->GetCurrentStateName() == StateName::kGrabAttack ||
                    states->GetPendingStateName() == StateName::kGrabAttack);
}

void TellTutorial(const char* event) {
  if (PlayerRecord().IsTutorial) ActionUtil::SendGameEvent(event);
}

}  // namespace

void StartGrab(Game::GameObject& grabber, Game::GameObject& target) {
  AskForState(grabber, kGrabbingState.Name(), qvCmpStateGrabAtk::kTargetArg, target);
  // The grabber's request has to come first, as this looks at its current and pending state. If
  // another state won, the victim is never asked.
  if (IsGrabbing(&grabber)) AskForState(target, kGrabbedState.Name(), qvCmpStateGrabDmg::kGrabberArg, grabber);
}

PUMO_REGISTER(qvCmpStateGrabAtk);

qvCmpStateGrabAtk::qvCmpStateGrabAtk() : Super({.steps = kGrabSteps}) { SkillName = StateName::kGrabAttack; }

void qvCmpStateGrabAtk::InitState() {
  Super::InitState();
  CoolTime = kGrabCoolTime;
  m_coolsFromExit = true;
}

void qvCmpStateGrabAtk::OnEnter() {
  m_targetId = StateMgr().GetStateArg(kTargetArg, kNoObjectId);
  Super::OnEnter();

  ActionGame::AddSpell guard;
  guard.target = &Self();
  guard.spellIndex = kIndestructibleSpell;
  SendToSelf(guard);
  // The id is filled in while the message is handled, so it can only be read after sending. OnExit
  // needs it to take away this very spell.
  m_guardSpellId = guard.spellId;
}

void qvCmpStateGrabAtk::OnExit() {
  // Even after the throw, which a target with super armour shrugs off.
  if (Game::GameObject* target = FindHeldTarget()) ActionUtil::SendMsgChangeState(target, StateName::kMove);

  ActionGame::RemoveSpell endGuard;
  endGuard.spellId = m_guardSpellId;
  SendToSelf(endGuard);
  Super::OnExit();
}

void qvCmpStateGrabAtk::EnterAction(int action) {
  // The blow is dealt before the base class enters the throw step, whereas the lift is passed on
  // only after the grabber's own step has begun.
  if (action == kThrow) Throw();
  Super::EnterAction(action);
  if (action == kHold) TellTutorial(GameEvent::kGrab);
  if (action == kLift) Lift();
  if (action == kThrow) TellTutorial(GameEvent::kThrow);
}

void qvCmpStateGrabAtk::UpdateAction(int action, float) {
  // Finish leads to OnExit, which is where the victim is let go.
  if (action == kHold && StateMgr().GetActionTime() > kLongestHold) Finish();
}

void qvCmpStateGrabAtk::MsgAnimEnd(const Util::String& animName) {
  // The hold outlasts its animation. Passed on, the end of "throw_grab" would move the skill to
  // its next step with no key pressed.
  if (CurrentStep() != kHold) Super::MsgAnimEnd(animName);
}

void qvCmpStateGrabAtk::MsgProcessInput(InputId input, ENUM_INPUT_TOUCH_TYPE touch, Math::float3) {
  // Only the start of a touch counts, so letting go of a key neither turns nor throws.
  if (CurrentStep() != kHold || touch != ENUM_INPUT_TOUCH_TYPE::Began) return;
  if (input == InputId::Left || input == InputId::Right) Turn(input == InputId::Left);
  // Jumps from step 0 to step 2, past the empty step 1 of the table.
  if (input == InputId::Attack) GoToStep(kLift);
}

Game::GameObject* qvCmpStateGrabAtk::FindHeldTarget() const {
  Game::GameObject* target = ActionWorld::FindObject(m_targetId);
  const auto* hold = target ? target->FindGameComponent<qvCmpStateGrabDmg>() : nullptr;
  // It is not enough that the target exists: its hold must be its current state and must name this
  // grabber, or messages would go to a victim that is free or held by somebody else.
  return hold && hold->IsHeldBy(Self()) ? target : nullptr;
}

void qvCmpStateGrabAtk::Turn(bool left) const {
  // The grabber turns first, because the victim's OnTurned works out its new place from the
  // grabber's facing. With the grabber at x 100 turning left, the victim goes to 70, if no wall is
  // in between, and faces right.
  ActionUtil::SendMsgNotifyFlipX(&Self(), left);
  if (Game::GameObject* target = FindHeldTarget()) ActionUtil::SendMsgNotifyFlipX(target, !left);
}

void qvCmpStateGrabAtk::Lift() const {
  Game::GameObject* target = FindHeldTarget();
  if (!target) return;
  ActionGame::ChangeAction lift;
  lift.action = qvCmpStateGrabDmg::kLifted;
  target->SendMsg(lift);
}

void qvCmpStateGrabAtk::Throw() const {
  ActionGame::ChangeAttackInfo attack;
  attack.attackIndex = kThrowAttack;
  // The attack index is switched even if the victim has slipped away. Only the hit itself needs
  // somebody to land on, and it names the target by id.
  SendToSelf(attack);
  if (!FindHeldTarget()) return;

  ActionGame::CheckAttack hit;
  hit.hitPos = SelfState().position + Math::float3(0, kThrowHitHeight, 0);
  hit.attackIndex = kThrowAttack;
  hit.targetId = m_targetId;
  SendToSelf(hit);
}

PUMO_REGISTER(qvCmpStateGrabDmg);

qvCmpStateGrabDmg::qvCmpStateGrabDmg() {
  m_stateName = StateName::kGrabDamage;
  m_priority = StatePriority::Urgent;
  m_hasActions = true;
}

void qvCmpStateGrabDmg::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&qvCmpStateGrabDmg::OnTurned>();
}

void qvCmpStateGrabDmg::OnEnter() {
  // Stored before Super::OnEnter, because EnterAction finds the grabber by this id.
  m_grabberId = StateMgr().GetStateArg(kGrabberArg, kNoObjectId);
  Super::OnEnter();
  // Speed left over from before the grab would carry the victim out of the grabber's hands.
  SelfState().velocity = kStandStill;
}

void qvCmpStateGrabDmg::OnUpdate(float) {
  // A grabber that was hit before it could take hold, or that has left the game, never says that it lets go.
  if (!IsGrabbing(ActionWorld::FindObject(m_grabberId))) StateMgr().ChangeState(StateName::kMove);
}

void qvCmpStateGrabDmg::EnterAction(int action) {
  if (action == kLifted) return SwitchAnim(kLiftedAnim);
  // With the grabber already gone, the victim just plays the animation where it stands, and the
  // next OnUpdate sends it back to moving.
  if (const Game::GameObject* grabber = ActionWorld::FindObject(m_grabberId)) {
    ActionUtil::SendMsgNotifyFlipX(&Self(), !grabber->GetState().flipX);
    MoveInFrontOf(*grabber);
  }
  SwitchAnim(kHeldAnim);
}

Util::Array<PlayedAnim> qvCmpStateGrabDmg::GetPlayedAnims(Team team) const {
  return team == Team::Enemy ? Util::Array<PlayedAnim>{kHeldAnim, kLiftedAnim} : Util::Array<PlayedAnim>{};
}

void qvCmpStateGrabDmg::OnTurned(const ActionGame::NotifyFlipX&) {
  // The notice only says when to move; the place comes from the grabber. Once lifted, the victim
  // stays where it is.
  if (!IsCurrent() || StateMgr().GetCurrentAction() != kHeld) return;
  if (const Game::GameObject* grabber = ActionWorld::FindObject(m_grabberId)) MoveInFrontOf(*grabber);
}

void qvCmpStateGrabDmg::MoveInFrontOf(const Game::GameObject& grabber) const {
  ActionGame::SetPos place;
  // Starting from the grabber's own position gives both the same depth. Only x is then shifted, by
  // up to 30 pixels towards the side that the grabber faces.
  place.pos = grabber.GetState().position;
  // Put down behind a wall, the victim would fall out of the stage, which could then never be cleared.
  place.pos.x = PhysicsManager::Instance()->FindReach(place.pos, PointAhead(grabber.GetState(), kHoldDistance));
  // It is the centre of the round body that is placed. Sunk into the floor, it would be squeezed out sideways.
  place.pos.z += PhysicsManager::kActorRadius;
  place.stopMove = true;
  SendToSelf(place);
}
