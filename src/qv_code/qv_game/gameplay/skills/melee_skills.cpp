/*
 * Holds the close-range attacks, which differ mainly in what lets one step lead to the next. The
 * plain ones leave that to the base class and its step tables. The hero's combo asks for a recent
 * key press, the AI's for a blow that has landed, and the kick counts its turns, all decided when
 * an animation ends. The uppercut instead checks for contact on each update of its dash. Whatever
 * is counted or remembered is reset on entry, as the same object serves every use.
 */
#include "qv_code/qv_game/gameplay/skills/melee_skills.h"

#include <algorithm>

#include "action/runtime/components/cmp_collision.h"
#include "action/runtime/components/damage_box_list.h"
#include "action/runtime/states/cmp_state_manager.h"
#include "framework/property/property_data.h"
#include "qv_code/qv_game/gameplay/characters.h"

namespace {

/// Seconds before the end of a blow in which the attack key asks for the next.
constexpr float kComboWindow = 0.15f;

constexpr int kKickRotations = 5;

// The AI's combo: seconds between uses, and pixels to the target.
constexpr float kAIComboCoolTime = 1;
constexpr float kAIComboReach = 150;

/// Pixels per second.
constexpr float kUppercutDashTopSpeed = 600;

constexpr SkillStep kAIComboSteps[] = {{"attack1"}, {"attack2"}, {"attack3"}};
constexpr SkillStep kSaberSteps[] = {{"skill_grandsaver_start"}, {"skill_grandsaver_fly"}, {"skill_grandsaver_hit"}};
constexpr SkillStep kKickSteps[] = {{"skill_nasunkick_start"}, {"skill_nasunkick_rotate"}, {"skill_nasunkick_land"}};
constexpr SkillStep kUppercutSteps[] = {
    {.anim = "skill_uppercut_start", .topSpeed = kUppercutDashTopSpeed},
    {.anim = "skill_uppercut_attack", .velocity = kStandStill},
};

}  // namespace

PUMO_REGISTER(qvCmpSkillMelee);

qvCmpSkillMelee::qvCmpSkillMelee() : Super({.topSpeed = kSkillTopSpeed}) {}

PUMO_REGISTER_PERSISTENT(qvCmpSkillMeleeAction);

void qvCmpSkillMeleeAction::DefineProperties(Property::PropertyData& table) {
  table.Add("MaxAction", &qvCmpSkillMeleeAction::MaxAction, Property::Between(1, kLongestCombo));
}

qvCmpSkillMeleeAction::qvCmpSkillMeleeAction() : Super({.topSpeed = kStrikeTopSpeed}) {
  // Its steps are in no script, as the skill table can rename them.
  m_hasActions = true;
  SetAnimName("attack");
}

void qvCmpSkillMeleeAction::InitState() {
  Super::InitState();
  // Done after Super::InitState, so that the value in force by then is the one limited: 0 becomes
  // 1, and 9 becomes 4.
  MaxAction = std::clamp(MaxAction, 1, kLongestCombo);
}

void qvCmpSkillMeleeAction::OnEnter() {
  Super::OnEnter();
  // Press times are in the state's own time, which starts again with each use. An old press at 0.9
  // would give a negative difference below, and pass for a fresh one.
  m_pressTime = 0;
}

// There is no step table to play from, so the base class is bypassed and the name is built here:
// action 0 plays "attack1".
void qvCmpSkillMeleeAction::EnterAction(int action) { PlayAnim(BlowAnim(action)); }

void qvCmpSkillMeleeAction::MsgAnimEnd(const Util::String&) {
  // Only the latest press matters. For a blow that ends at 0.60, a press at 0.50 is 0.10 old and
  // continues the combo, while one at 0.40 is 0.20 old and ends it.
  const bool wantsMore = StateMgr().GetStateTime() - m_pressTime < kComboWindow || IsAIControl();
  // Actions count from 0, so with a MaxAction of 3 the blow of action 2 is the last.
  if (wantsMore && CurrentStep() + 1 < MaxAction) {
    GoToStep(CurrentStep() + 1);
  } else {
    Finish();
  }
}

void qvCmpSkillMeleeAction::MsgProcessInput(InputId input, ENUM_INPUT_TOUCH_TYPE, Math::float3) {
  if (input == InputId::Attack) m_pressTime = StateMgr().GetStateTime();
}

Util::Array<PlayedAnim> qvCmpSkillMeleeAction::GetPlayedAnims(Team) const {
  // Each blow is named after the AnimName, wherever that is given.
  Util::Array<PlayedAnim> names;
  for (int action = 0; action < MaxAction; ++action) {
    // Copied whole, so that each blow keeps the other settings of the animation and differs only
    // in its name.
    PlayedAnim blow = PlayedAnimName();
    blow.name = BlowAnim(action);
    names.Append(blow);
  }
  return names;
}

PUMO_REGISTER(qvCmpSkillMeleeAI);

qvCmpSkillMeleeAI::qvCmpSkillMeleeAI() : Super({.steps = kAIComboSteps, .topSpeed = kStrikeTopSpeed}) {
  SkillName = kName;
}

void qvCmpSkillMeleeAI::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&qvCmpSkillMeleeAI::OnAttackLanded>();
}

void qvCmpSkillMeleeAI::InitState() {
  Super::InitState();
  // These come after Super::InitState in order to replace whatever it has set, the cool time and
  // range included.
  m_stateName = SkillName = kName;
  CoolTime = kAIComboCoolTime;
  SkillRange = kAIComboReach;
}

void qvCmpSkillMeleeAI::OnAttackLanded(const ActionGame::NotifyAttack&) {
  // Hits are also reported while another state is running, and those must not count for this
  // combo.
  if (IsCurrent()) m_hasHit = true;
}

void qvCmpSkillMeleeAI::EnterAction(int action) {
  // First, as an animation can hit with the very frame that it starts on.
  m_hasHit = false;
  Super::EnterAction(action);
}

void qvCmpSkillMeleeAI::MsgAnimEnd(const Util::String& animName) {
  // The flag tells of the current blow only, since EnterAction clears it. A miss therefore ends
  // the combo, even after earlier hits.
  if (m_hasHit && ChainsBlows(Self().GetTeam())) {
    Super::MsgAnimEnd(animName);
  } else {
    Finish();
  }
}

Util::Array<PlayedAnim> qvCmpSkillMeleeAI::GetPlayedAnims(Team team) const {
  Util::Array<PlayedAnim> names = Super::GetPlayedAnims(team);
  // Matches MsgAnimEnd: a side that never gets past the first blow lists only that one.
  return ChainsBlows(team) ? names : Util::Array<PlayedAnim>{names[0]};
}

PUMO_REGISTER(qvCmpSkillGrandSaver);

qvCmpSkillGrandSaver::qvCmpSkillGrandSaver()
    : Super({.steps = kSaberSteps, .topSpeed = kSkillTopSpeed, .keepsMomentum = true}) {}

PUMO_REGISTER(qvCmpSkillNasunkick);

qvCmpSkillNasunkick::qvCmpSkillNasunkick() : Super({.steps = kKickSteps}) {}

void qvCmpSkillNasunkick::OnEnter() {
  Super::OnEnter();
  m_rotations = 0;
}

void qvCmpSkillNasunkick::MsgAnimEnd(const Util::String& animName) {
  // The count rises only when a rotation ends. The first four ends make it 1 to 4 and start the
  // step again; the fifth makes it 5, and the base class goes on to the landing.
  if (CurrentStep() == kRotate && ++m_rotations < kKickRotations) {
    GoToStep(kRotate);
  } else {
    Super::MsgAnimEnd(animName);
  }
}

PUMO_REGISTER(qvCmpSkillUppercut);

qvCmpSkillUppercut::qvCmpSkillUppercut() : Super({.steps = kUppercutSteps}) {}

void qvCmpSkillUppercut::UpdateAction(int action, float) {
  if (action == kDash && IsTouchingOpponent()) GoToStep(kStrike);
}

bool qvCmpSkillUppercut::IsTouchingOpponent() const {
  ActionGame::GetDamageBox own;
  // The message doubles as the answer: its handler writes the box into it. An actor without a box
  // touches nobody.
  SendToSelf(own);
  const HitBox box = own.worldBox;
  if (box.IsNone()) return false;

  bool isTouching = false;
  DamageBoxList::Instance().ForEachOverlap(box, [&](const CmpCollision& body) {
    const Game::GameObject* other = body.GetGameObject();
    // The walk over the overlaps is not cut short, so the flag is only ever set and never cleared.
    // Allies and disabled bodies do not count as contact.
    if (other && body.IsEnabled() && IsOpponent(Self(), *other)) isTouching = true;
  });
  return isTouching;
}
