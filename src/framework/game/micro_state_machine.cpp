/*
 * Holds states by class name and moves between them at the end of an update. UpdateState runs the
 * current state, then carries out the pending request: it leaves the old state, enters the new one
 * and drops the arguments. Local SmartPtrs keep the machine and the running state alive during the
 * hooks, as a hook may lead to Cleanup.
 */
#include "framework/game/micro_state_machine.h"

#include <utility>

#include "framework/io/log.h"

PUMO_REGISTER(MicroState);
PUMO_REGISTER(MicroStateMachine);

MicroStateMachine::~MicroStateMachine() { ReleaseStates(); }

void MicroStateMachine::AddState(const SmartPtr<MicroState>& state) {
  state->SetStateMachine(this);
  m_states.Add(state->GetClassName(), state);
}

void MicroStateMachine::UpdateState(float dt) {
  // A state may make the owner clean the machine up and let it go.
  const SmartPtr<MicroStateMachine> self = this;
  m_stateTime += dt;
  if (const SmartPtr<MicroState> current = m_current) current->OnUpdate(dt);
  if (!m_pendingName.IsEmpty()) EnterPendingState();
}

void MicroStateMachine::EnterPendingState() {
  const int index = m_states.FindIndex(m_pendingName);
  // Cleared before the hooks, so a change asked for in OnExit or OnEnter waits for the next
  // update.
  m_pendingName.Clear();
  if (index >= 0) {
    const SmartPtr<MicroState> previous = std::exchange(m_current, m_states.ValueAtIndex(index));
    m_stateTime = 0;
    if (previous) previous->OnExit();
    if (const SmartPtr<MicroState> current = m_current) current->OnEnter();
  }
  // Dropped for an unknown name too.
  m_args.Clear();
}

void MicroStateMachine::AddStateArg(const Util::Variant& arg) {
  if (arg.GetName().IsEmpty()) {
    g_error("MicroStateMachine::AddStateArg - var name is empty\n");
    return;
  }
  m_args.Add(arg.GetName(), arg);
}

Util::Variant MicroStateMachine::GetStateArg(const Util::String& name) const {
  const Util::Variant* arg = m_args.Find(name);
  return arg ? *arg : Util::Variant();
}

void MicroStateMachine::Cleanup() {
  // The parent and the machine can still be reached in OnExit.
  if (const SmartPtr<MicroState> current = std::exchange(m_current, nullptr)) current->OnExit();
  m_parent = nullptr;
  ReleaseStates();
}

void MicroStateMachine::ReleaseStates() {
  // Not the override: that one expects a machine.
  for (const auto& [name, state] : m_states) state->MicroState::SetStateMachine(nullptr);
  m_states.Clear();
}
