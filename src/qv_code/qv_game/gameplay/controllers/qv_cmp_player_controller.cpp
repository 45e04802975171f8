/*
 * Turns input into walking, skills and grabs for the player's character, and keeps health, combo
 * and damage counts in the game's records. Input arrives in two ways: messages are handled as they
 * come, and each frame also asks which direction is held, so that walking goes on without new
 * events. Both act only while the character is idle or moving. Lost and regained health pass
 * through one function, which updates the player record and completes the notice for the display.
 */
#include "qv_code/qv_game/gameplay/controllers/qv_cmp_player_controller.h"

#include <cmath>

#include "action/data/action_util.h"
#include "action/runtime/components/cmp_status.h"
#include "action/runtime/managers/input_manager.h"
#include "action/runtime/states/cmp_state_manager.h"
#include "action/runtime/states/cmp_state_skill.h"
#include "action/runtime/states/state_names.h"
#include "action/runtime/world/action_world.h"
#include "qv_code/qv_game/gameplay/characters.h"
#include "qv_code/qv_game/gameplay/controllers/qv_cmp_ai_controller.h"
#include "qv_code/qv_game/gameplay/skills/grab_states.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"

namespace {

/// Pixels, from centre to centre.
constexpr float kGrabReach = 80;

// Buttons count from 1 and slots from 0, so Skill3 uses slot 2.
int GetSkillSlot(InputId input) {
  switch (input) {
    case InputId::Attack: return kAttackSkillSlot;
    case InputId::Evade: return kEvadeSkillSlot;
    case InputId::Skill1: return 0;
    case InputId::Skill2: return 1;
    case InputId::Skill3: return 2;
    default: return kNoSkillSlot;
  }
}

// EnableMove matters here only during the tutorial; outside it, walking is not held back.
bool IsHeldBackByTutorial() { return PlayerRecord().IsTutorial && !PlayerRecord().EnableMove; }

/// Takes the notice's health into the player record, and gives it the ratio that the HUD's bar is to show.
void RecordHealth(ActionGame::UINotifyDamage& notice) {
  qvInfoUser& player = PlayerRecord();
  player.HP = notice.hp;
  // The ratio uses the record's maximum, not the notice's: 30 of 120 gives 0.25. The casts keep
  // the fraction, and a maximum of zero gives 0 instead of a division by zero.
  notice.hpRatio = player.MaxHP > 0 ? static_cast<float>(player.HP) / static_cast<float>(player.MaxHP) : 0;
}

}  // namespace

PUMO_REGISTER(qvCmpPlayerController);

void qvCmpPlayerController::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&qvCmpPlayerController::ProcessAttack>();
  Accept<&qvCmpPlayerController::OnHealed>();
}

// Input is acted on first and then still passed to the base class with all other messages, which
// the accepted handlers depend on.
void qvCmpPlayerController::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  if (const auto* input = message->As<ActionGame::NotifyInput>()) {
    ProcessInput(input->input, input->touchType, input->pos);
  }
  Super::HandleMessage(message);
}

void qvCmpPlayerController::OnStart() {
  Super::OnStart();
  InputManager& inputs = *InputManager::Instance();
  inputs.AddListener(this);
  // The state manager listens too, so input still gets to it while this class ignores it during a
  // skill.
  if (auto* states = Self().FindGameComponent<CmpStateManager>()) inputs.AddListener(states);
}

void qvCmpPlayerController::OnFrame() {
  Super::OnFrame();
  // Leaves the velocity alone during skills, hits and the like, so that their own movement is not
  // wiped out. A stage that is not running goes on to the next line instead, and the character
  // stops.
  if (ActionWorld::IsRunning() && !IsFreeToAct()) return;

  // Cleared each frame and set again by Walk while a direction is held, so a release stops him
  // even if its event is missed.
  SelfState().velocity.x = 0;
  if (!ActionWorld::IsRunning() || IsHeldBackByTutorial()) return;
  // Right is asked first and wins when both are held.
  for (const InputId direction : {InputId::Right, InputId::Left}) {
    if (InputManager::Instance()->IsTouchedEvnet(direction)) return Walk(direction);
  }
}

bool qvCmpPlayerController::IsFreeToAct() const {
  return GetCurrentState() == StateName::kMove || GetCurrentState() == StateName::kIdle;
}

void qvCmpPlayerController::ProcessInput(InputId input, ENUM_INPUT_TOUCH_TYPE touch, Math::float3) {
  if (!ActionWorld::IsRunning() || !IsFreeToAct()) return;
  if (input == InputId::Left || input == InputId::Right) {
    // Directions need every touch phase, to notice the release. Skills below react only to the
    // first, so holding a button does not repeat them.
    Steer(input, touch);
  } else if (touch == ENUM_INPUT_TOUCH_TYPE::Began) {
    UseSkill(GetSkillSlot(input));
  }
}

void qvCmpPlayerController::Steer(InputId direction, ENUM_INPUT_TOUCH_TYPE touch) {
  if (IsHeldBackByTutorial()) {
    SelfState().velocity.x = 0;
  } else if (touch == ENUM_INPUT_TOUCH_TYPE::Began || touch == ENUM_INPUT_TOUCH_TYPE::Moved) {
    Walk(direction);
  } else {
    // Any phase other than a beginning or a move counts as letting go.
    StopMoving();
  }
}

void qvCmpPlayerController::Walk(InputId direction) {
  // Read afresh, so that a spell of speed or a new level counts at once.
  const CmpStatus* status = Self().FindGameComponent<CmpStatus>();
  // Without a status component the speed is 0, and he only turns.
  const float speed = status ? status->GetCurStatus().MoveSpeed : 0;
  // The speed is positive for both directions; left is expressed only by the flip message below.
  SelfState().velocity.x = speed;
  SelfState().maxVelocity = {speed, 0, 0};
  ActionUtil::SendMsgNotifyFlipX(&Self(), direction == InputId::Left);
}

void qvCmpPlayerController::UseSkill(int slot) {
  const auto* states = Self().FindGameComponent<CmpStateManager>();
  const CmpStateSkill* skill = states ? states->GetSkillInSlot(slot) : nullptr;
  // A press that comes too early is dropped, not stored for later.
  if (!skill || !skill->IsReady()) return;
  CalcAutoAttackRange();
  ActionUtil::SendMsgChangeState(&Self(), skill->GetStateName());
}

void qvCmpPlayerController::ProcessAttack(const ActionGame::NotifyAttack&) { GameInfo().AddCombo(1); }

void qvCmpPlayerController::ProcessDamage(const ActionGame::NotifyDamage& message) {
  // Counted before the base class deals with the damage, so the count does not depend on the
  // outcome.
  GameInfo().AddDamageCount(1);
  Super::ProcessDamage(message);
}

void qvCmpPlayerController::OnHealthLost(ActionGame::UINotifyDamage& notice) { RecordHealth(notice); }

// Builds the same kind of notice as lost health does, so that the display can be refreshed in the
// same way. RecordHealth has to run before ReportHealth because it fills in the ratio.
void qvCmpPlayerController::OnHealed(const ActionGame::NotifyUpdateInfo&) {
  const CmpStatus* status = Self().FindGameComponent<CmpStatus>();
  if (!status) return;
  ActionGame::UINotifyDamage notice;
  notice.uniqueId = Self().GetUniqueId();
  notice.hp = status->GetHealth();
  notice.maxHp = PlayerRecord().MaxHP;
  RecordHealth(notice);
  ReportHealth(notice);
}

void qvCmpPlayerController::ProcessHitObject(const ActionGame::HitObject& message) {
  Game::GameObject* other = ActionWorld::FindObject(message.otherId);
  // The null test comes first because CanGrab takes a reference.
  if (other && PlayerRecord().EnableHitObject && IsReadyToGrab() && CanGrab(*other)) StartGrab(Self(), *other);
}

bool qvCmpPlayerController::IsReadyToGrab() const {
  const auto* states = Self().FindGameComponent<CmpStateManager>();
  if (!states || GetCurrentState() != StateName::kMove) return false;
  // Another contact can arrive before a requested grab has begun; without this test it would start
  // a second one.
  if (states->GetPendingStateName() == StateName::kGrabAttack) return false;
  // The cast gives null if the state is missing or is no skill, and then no grab takes place.
  const auto* grab = dynamic_cast<const CmpStateSkill*>(states->GetState(StateName::kGrabAttack));
  return grab && grab->IsReady();
}

bool qvCmpPlayerController::CanGrab(const Game::GameObject& other) const {
  if (&other == &Self() || other.GetKind() != ObjectKind::Character) return false;
  // Exactly 80 pixels still counts. Height is ignored.
  if (std::abs(OffsetBetween(Self(), other)) > kGrabReach) return false;
  if (other.GetState().flying || other.GetUniqueId() == ActionWorld::BossId()) return false;
  const auto* ai = other.FindGameComponent<qvCmpAIController>();
  // The other must be walking as well, so an enemy that is attacking or reeling from a hit cannot
  // be grabbed.
  return ai && ai->IsInstanceOf(qvCmpAIController::ms_Rtti) && ai->GetCurrentState() == StateName::kMove;
}
