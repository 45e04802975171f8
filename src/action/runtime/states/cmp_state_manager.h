#pragma once

#include <array>
#include <string_view>

#include "action/messages/animation_messages.h"
#include "action/messages/state_messages.h"
#include "action/runtime/states/cmp_state_base.h"
#include "framework/util/map.h"

/// An actor's state machine. It runs one of the states among the actor's components, and cools all of its skills.
///
/// A change is only ever asked for. It happens at the start of the next update, so no state is left in mid-call.
class CmpStateManager : public CmpBase {
  PUMO_CLASS(CmpStateManager, CmpBase);

 public:
  void SetupAcceptedMessages() override;
  void SetupCallbacks() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStart() override;
  void OnFrame() override;

  /// Whether the request was taken. It replaces a pending one only with a higher priority. A dead actor takes nothing
  /// but the damage and dead states, and those over anything else.
  bool ChangeState(const Util::String& name);
  /// The switch follows the state's next UpdateAction, or the one that is running. It may name the current action.
  void ChangeAction(int action);
  void UpdateState(float dt);

  // The states. Each is null, or empty, when there is none.
  CmpStateBase* GetState(std::string_view name) const;
  CmpStateBase* GetCurrentState() const { return m_current; }
  CmpStateBase* GetPreviousState() const { return m_previous; }
  const Util::String& GetCurrentStateName() const;
  const Util::String& GetPendingStateName() const { return m_pendingName; }
  /// In the order of their names.
  const Util::Array<CmpStateSkill*>& GetSkills() const { return m_skills; }
  CmpStateSkill* GetSkillInSlot(int slot) const;

  // Where the current state has got to. Times are in the actor's own seconds.
  float GetStateTime() const { return m_stateTime; }
  int GetCurrentAction() const { return m_action; }
  int GetPreviousAction() const { return m_previousAction; }
  float GetActionTime() const { return m_actionTime; }

  // The named arguments of a change, or null. They last only while the state, or the action, is being entered.
  const Util::Variant* FindStateArg(std::string_view name) const;
  const Util::Variant* FindActionArg(std::string_view name) const;
  template <class T>
  T GetStateArg(std::string_view name, T fallback) const {
    const Util::Variant* arg = FindStateArg(name);
    return arg ? arg->Get<T>() : fallback;
  }

 private:
  void OnChangeState(const ActionGame::ChangeState& message);
  void OnChangeAction(const ActionGame::ChangeAction& message);
  void OnAnimEnd(const ActionGame::AnimEnd& message);
  void OnInput(const ActionGame::NotifyInput& message);
  void OnMove(const ActionGame::NotifyMove& message);
  void OnGetStateInfo(ActionGame::GetStateInfo& request) const;
  void OnGetCurrentState(ActionGame::GetCurrentState& request) const;
  void OnGetSkills(ActionGame::GetStateSkill& request) const;
  void OnGetSkillInSlot(ActionGame::GetStateSkillSlotIndex& request) const;

  void Register(CmpStateBase& state);
  CmpStateBase* FindStateOrReport(const Util::String& name) const;
  bool WouldTake(const Util::String& name, const CmpStateBase& state) const;
  bool OutranksPending(const CmpStateBase& state) const;
  void EnterPendingState();
  void EnterPendingAction();

  Util::Map<Util::String, SmartPtr<CmpStateBase>> m_states;
  Util::Array<CmpStateSkill*> m_skills;
  std::array<CmpStateSkill*, kSkillSlotCount> m_slots{};

  CmpStateBase* m_current = nullptr;
  CmpStateBase* m_previous = nullptr;
  float m_stateTime = 0;
  Util::Array<Util::Variant> m_stateArgs;

  Util::String m_pendingName;
  Util::Array<Util::Variant> m_pendingArgs;
  /// Only a ChangeState message sets it, and it holds for every change until the next such message.
  int m_startAction = kNoAction;

  int m_action = 0;
  int m_previousAction = 0;
  int m_pendingAction = kNoAction;
  float m_actionTime = 0;
  Util::Array<Util::Variant> m_actionArgs;
};
