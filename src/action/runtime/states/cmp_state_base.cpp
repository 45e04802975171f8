/*
 * Supplies what states have in common: entering plays the state's animation or enters its current
 * action, and leaving ends that action. The state manager makes these calls, and both of them tell
 * the actor by a message. The state asks for its own changes through messages to the actor.
 */
#include "action/runtime/states/cmp_state_base.h"

#include "action/data/action_field_kinds.h"
#include "action/data/action_util.h"
#include "action/runtime/states/cmp_state_manager.h"
#include "framework/property/property_data.h"

namespace {

void Announce(const CmpStateBase& state, ActionGame::StatePhase phase) {
  ActionGame::NotifyState notice;
  notice.phase = phase;
  notice.stateName = state.GetStateName();
  notice.statusIndex = state.GetStateId();
  state.GetGameObject()->SendMsg(notice);
}

}  // namespace

PUMO_REGISTER_PERSISTENT(CmpStateBase);

void CmpStateBase::DefineProperties(Property::PropertyData& table) {
  table.Add(kAnimNameField, &CmpStateBase::AnimName, FieldKind::kStateAnimation);
}

void CmpStateBase::OnDeactivate() {
  // StateMgr() dereferences this unchecked, so it must not be used again until the state is
  // registered anew.
  m_manager = nullptr;
  Super::OnDeactivate();
}

// An override that sets the flag has to do so after calling this, or it is cleared again.
void CmpStateBase::InitState() { m_returnsToDefault = false; }

Util::Array<PlayedAnim> CmpStateBase::GetPlayedAnims(Team) const {
  Util::Array<PlayedAnim> names;
  if (!AnimName.IsEmpty()) names.Append(PlayedAnimName());
  return names;
}

PlayedAnim CmpStateBase::PlayedAnimName() const {
  // Without a name from the code, the flag decides how the animation's end is treated.
  if (!m_codeAnim.name) return PlayedAnim(AnimName, m_returnsToDefault ? AnimEnding::Awaited : AnimEnding::Left);
  if (AnimName == m_codeAnim.name) return m_codeAnim;
  // A table has replaced the name: the code's use still holds, but its line would point at the
  // wrong animation.
  return PlayedAnim(AnimName, m_codeAnim.use);
}

void CmpStateBase::OnEnter() {
  if (m_hasActions) {
    EnterAction(StateMgr().GetCurrentAction());
  } else if (!AnimName.IsEmpty()) {
    PlayAnim(AnimName, m_restartsAnim);
  }
  // Comes last, so whoever hears it finds the action or animation already begun.
  Announce(*this, ActionGame::StatePhase::Entered);
}

void CmpStateBase::OnExit() {
  // The manager changes its action only after this call, so this is still the action being left.
  if (m_hasActions) ExitAction(StateMgr().GetCurrentAction());
  Announce(*this, ActionGame::StatePhase::Left);
}

void CmpStateBase::MsgAnimEnd(const Util::String&) {
  if (m_returnsToDefault) ActionUtil::SendMsgChangeState(&Self(), StateName::kMove);
}

void CmpStateBase::PlayAnim(const Util::String& name, bool restart) const {
  ActionUtil::SendMsgPlayAnim(&Self(), name, restart);
}

void CmpStateBase::SwitchAnim(const AnimationName& name) {
  SetAnimName(name);
  PlayAnim(AnimName);
}

void CmpStateBase::SetAnimName(const AnimationName& name) {
  AnimName = name.name;
  // Kept beside AnimName so that PlayedAnimName can later see whether the two still agree.
  m_codeAnim = name;
}
