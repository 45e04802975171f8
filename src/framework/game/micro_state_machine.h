#pragma once

#include "framework/core/ref_count.h"
#include "framework/core/smart_ptr.h"
#include "framework/util/map.h"
#include "framework/util/string.h"
#include "framework/util/variant.h"

class MicroStateMachine;

/// One phase of a MicroStateMachine, which knows it by its class name.
class MicroState : public Core::RefCount {
  PUMO_CLASS(MicroState, Core::RefCount);

 public:
  virtual void OnEnter() {}
  virtual void OnExit() {}
  virtual void OnUpdate(float /*dt*/) {}

  /// Called when the state is added. An override can fetch the machine's parent here.
  virtual void SetStateMachine(MicroStateMachine* machine) { m_machine = machine; }
  /// Null once the machine has let the state go.
  MicroStateMachine* GetStateMachine() const { return m_machine; }

 private:
  MicroStateMachine* m_machine = nullptr;
};

/// Runs a sequence of phases that are each a class, such as an AI's moods or the steps of a stage. A change is only
/// noted when it is asked for and happens at the end of the next update, so a state may ask for one at any time.
///
/// Its owner holds it by SmartPtr, sets the parent, adds the states and asks for the first.
class MicroStateMachine : public Core::RefCount {
  PUMO_CLASS(MicroStateMachine, Core::RefCount);

 public:
  ~MicroStateMachine() override;

  /// The owner, for the states to reach. It is not kept alive.
  void SetParent(Core::RefCount* parent) { m_parent = parent; }
  Core::RefCount* GetParent() const { return m_parent; }

  void AddState(const SmartPtr<MicroState>& state);
  template <class... States>
  void AddStates() {
    (AddState(States::Create()), ...);
  }
  bool HasState(const Util::String& name) const { return m_states.Contains(name); }

  /// The last request wins, and the empty name cancels. A change to the current state leaves and enters it again.
  void ChangeState(const Util::String& name) { m_pendingName = name; }
  template <class State>
  void ChangeState() {
    ChangeState(State::ms_Rtti.GetName());
  }

  void UpdateState(float dt);

  /// Null before the first change.
  MicroState* GetCurrentState() const { return m_current.Get(); }
  template <class State>
  bool IsInState() const {
    return m_current && m_current->IsInstanceOf(State::ms_Rtti);
  }
  /// Seconds since the last change.
  float GetStateTime() const { return m_stateTime; }

  // Named values for the next state to read in its OnEnter. They are gone after it.
  void AddStateArg(const Util::Variant& arg);
  bool IsStateArg(const Util::String& name) const { return m_args.Contains(name); }
  /// A void variant when there is none.
  Util::Variant GetStateArg(const Util::String& name) const;

  /// Leaves the current state, and lets the states and the parent go.
  void Cleanup();

 private:
  void EnterPendingState();
  void ReleaseStates();

  Util::Map<Util::String, SmartPtr<MicroState>> m_states;
  float m_stateTime = 0;
  SmartPtr<MicroState> m_current;
  Util::String m_pendingName;
  Core::RefCount* m_parent = nullptr;
  Util::Map<Util::String, Util::Variant> m_args;
};
