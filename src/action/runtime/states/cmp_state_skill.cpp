/*
 * Decides when a skill may be used again, and gathers what a running skill needs to chain its
 * actions. Entering marks the skill as in use or starts its cooling, leaving starts the cooling or
 * takes it back, and UpdateCooltime moves the clock on until the skill is ready. Meanwhile the
 * presses and the animation's leave to cancel are noted, to be asked for during the same use.
 * InitState has to come before the first use, because until then the skill counts as in use.
 */
#include "action/runtime/states/cmp_state_skill.h"

#include "action/data/action_field_kinds.h"
#include "action/runtime/components/cmp_status.h"
#include "action/runtime/states/cmp_state_manager.h"
#include "action/runtime/world/action_world.h"
#include "framework/property/property_data.h"

namespace {

/// Seconds. A skill that is cut short sooner than this has done nothing yet, and is ready again at once.
constexpr float kRefundTime = 0.3f;

// The game's controllers, which this layer knows only by name.
constexpr std::string_view kEnemyController = "qvCmpAIController";
constexpr std::string_view kCompanionController = "qvCmpDeruController";

}  // namespace

PUMO_REGISTER_PERSISTENT(CmpStateSkill);

void CmpStateSkill::DefineProperties(Property::PropertyData& table) {
  table.Add("SkillName", &CmpStateSkill::SkillName, FieldKind::kStateName);
  table.Add("CoolTime", &CmpStateSkill::CoolTime, Property::AtLeast(0));
  table.Add(kSkillRangeField, &CmpStateSkill::SkillRange, Property::AtLeast(0));
  table.Add("SkillIconName", &CmpStateSkill::SkillIconName, FieldKind::kSkillIconOrNone);
  table.Add("SkillSlot", &CmpStateSkill::SkillSlot,
            Property::Between(0, kSkillSlotCount - 1, "a slot of the fighter's state machine"));
  table.Add("IsTargetToSameTeam", &CmpStateSkill::IsTargetToSameTeam);
}

void CmpStateSkill::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&CmpStateSkill::OnSetActionCancel>();
}

void CmpStateSkill::OnSetActionCancel(const ActionGame::NotifySetActionCancel& message) {
  m_canCancelAction = message.enable;
}

void CmpStateSkill::OnStart() {
  // The spell has to be set before the actor starts, since one that is set later is not cast from
  // here.
  if (m_passiveSpell == kNoSpell) return;
  ActionGame::AddSpell spell;
  spell.target = &Self();
  spell.spellIndex = m_passiveSpell;
  spell.statusTarget = GetStateId();
  SendToSelf(spell);
}

void CmpStateSkill::InitState() {
  Super::InitState();
  // SkillName is a property that data can set after construction, so the name is taken here and
  // not in a constructor.
  m_stateName = SkillName;
  m_coolState = CoolState::Ready;
  m_returnsToDefault = true;
}

void CmpStateSkill::OnEnter() {
  Super::OnEnter();
  m_pressTimes.Clear();
  // Leave to cancel that was given in the last use must not carry over into this one.
  m_canCancelAction = false;
  if (m_coolsFromExit) {
    m_coolState = CoolState::InUse;
  } else {
    ResetCooling(CoolState::Cooling);
  }
  if (m_stopsOnUse) StopMoving();
  SelfState().skillActive = true;
}

void CmpStateSkill::OnExit() {
  SelfState().skillActive = false;
  if (m_coolsFromExit) {
    ResetCooling(CoolState::Cooling);
  } else if (StateMgr().GetStateTime() < kRefundTime) {
    // Left after 0.2 seconds, the skill is ready at once; from 0.3 seconds on, the cooling begun
    // in OnEnter carries on. The manager's state time must therefore still be that of this state
    // when OnExit runs.
    ResetCooling(CoolState::Ready);
  }
  Super::OnExit();
}

void CmpStateSkill::ResetCooling(CoolState state) {
  m_coolState = state;
  m_coolElapsed = 0;
}

void CmpStateSkill::UpdateCooltime() {
  if (m_coolState != CoolState::Cooling) return;
  float dt = ActionWorld::FrameTime();
  if (const CmpStatus* status = Self().FindGameComponent<CmpStatus>()) {
    float rating = status->GetCurStatus().CoolTimeReduceRating;
    if (GetStateId() != kNoStateId) rating += status->GetSkillStatValue(SkillRate::CoolTimeReduce, GetStateId());
    // The rating speeds up the clock by thousandths: at 250, a frame of 0.02 seconds counts as
    // 0.025, so a CoolTime of 10 is over in about 8 seconds.
    dt += dt * rating / kPerMille;
  }
  m_coolElapsed += dt;
  if (m_coolElapsed > CoolTime) ResetCooling(CoolState::Ready);
}

void CmpStateSkill::MsgProcessInput(InputId input, ENUM_INPUT_TOUCH_TYPE touch, Math::float3) {
  if (touch == ENUM_INPUT_TOUCH_TYPE::Began) m_pressTimes.Set(input, ActionWorld::Time());
}

bool CmpStateSkill::IsPendingInput(InputId input, float window) const {
  // Asking does not use up the press, so the same one can answer yes again until the window has
  // passed.
  const float* pressed = m_pressTimes.Find(input);
  return pressed && ActionWorld::Time() - *pressed <= window;
}

bool CmpStateSkill::IsAIControl() const {
  return Self().FindGameComponent(kEnemyController) || Self().FindGameComponent(kCompanionController);
}
