/*
 * Keeps an actor's states by name and runs the current one. Changes of state and action are only
 * noted when asked for, and are carried out at fixed points of the frame's update: first a pending
 * state, then the current state's update, then a pending action. So code inside a state can ask
 * for a change without being left in the middle of its own call. Between two requests for a state
 * priority decides, with special rules for the dead.
 */
#include "action/runtime/states/cmp_state_manager.h"

#include <utility>

#include "action/runtime/components/cmp_status.h"
#include "action/runtime/states/cmp_state_skill.h"
#include "framework/io/log.h"
#include "platform/engine/code_name.h"

namespace {

/// Every actor starts in it and comes back to it.
const Engine::CodeName kDefaultState{Engine::CodeName::State, StateName::kMove, {"CmpStateManager"}};

// The result points into the array, so it must not be kept past the next change or clearing of the
// arguments. Of two with the same name the first is found.
const Util::Variant* FindArg(const Util::Array<Util::Variant>& args, std::string_view name) {
  for (const Util::Variant& arg : args) {
    if (arg.GetName() == name) return &arg;
  }
  return nullptr;
}

bool LeadsToDeath(const Util::String& stateName) {
  return stateName == StateName::kDamage || stateName == StateName::kDead;
}

bool IsSlot(int slot) { return slot >= 0 && slot < kSkillSlotCount; }

}  // namespace

PUMO_REGISTER(CmpStateManager);

void CmpStateManager::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&CmpStateManager::OnChangeState>();
  Accept<&CmpStateManager::OnChangeAction>();
  Accept<&CmpStateManager::OnAnimEnd>();
  Accept<&CmpStateManager::OnInput>();
  Accept<&CmpStateManager::OnMove>();
  Accept<&CmpStateManager::OnGetStateInfo>();
  Accept<&CmpStateManager::OnGetCurrentState>();
  Accept<&CmpStateManager::OnGetSkills>();
  Accept<&CmpStateManager::OnGetSkillInSlot>();
}

void CmpStateManager::SetupCallbacks() {
  Super::SetupCallbacks();
  RegisterCallback(ENUM_CALLBACK_TYPE::Frame);
}

void CmpStateManager::OnActivate() {
  Super::OnActivate();
  for (const SmartPtr<Game::GameComponent>& component : Self().GetGameComponent()) {
    if (CmpStateBase* state = component.Downcast<CmpStateBase>()) Register(*state);
  }
  // Skills are gathered from the finished map, so the list holds just those that can be reached by
  // name.
  for (const auto& [name, state] : m_states) {
    if (CmpStateSkill* skill = state.Downcast<CmpStateSkill>()) m_skills.Append(skill);
  }
}

void CmpStateManager::Register(CmpStateBase& state) {
  auto* skill = dynamic_cast<CmpStateSkill*>(&state);
  // A skill is registered under its SkillName, other states under their state name. ChangeState
  // has to be given that same key.
  m_states.Add(skill ? skill->SkillName : state.GetStateName(), &state);
  // The first skill to claim a slot keeps it. One with a slot out of range can still be reached by
  // name.
  if (skill && IsSlot(skill->SkillSlot) && !m_slots[skill->SkillSlot]) m_slots[skill->SkillSlot] = skill;
  state.SetStateMgr(this);
  // Comes after the manager is set, so an override can use it. Components later in the list are
  // not registered yet, so it cannot count on finding their states.
  state.InitState();
}

void CmpStateManager::OnDeactivate() {
  // The current state is dropped without a call of its OnExit.
  m_current = nullptr;
  m_previous = nullptr;
  m_pendingName.Clear();
  m_slots = {};
  m_skills.Clear();
  m_states.Clear();
  Super::OnDeactivate();
}

void CmpStateManager::OnStart() {
  const CmpStateBase* defaultState = FindStateOrReport(kDefaultState.Name());
  // A state asked for before the start stays unless the default one has a higher priority.
  if (defaultState && OutranksPending(*defaultState)) m_pendingName = kDefaultState.Name();
}

void CmpStateManager::OnFrame() { UpdateState(Self().GetFrameTime()); }

// True means that the request was noted, not that the state was entered; a more urgent one may
// still replace it. Asking for the current state is allowed, and leaves and enters it again.
bool CmpStateManager::ChangeState(const Util::String& name) {
  const CmpStateBase* state = FindStateOrReport(name);
  if (!state || !WouldTake(name, *state)) return false;
  m_pendingName = name;
  return true;
}

bool CmpStateManager::WouldTake(const Util::String& name, const CmpStateBase& state) const {
  // The dead are never hit again, so one that a grab or a spawn kept out of the damage state would live for ever.
  if (const CmpStatus* status = Self().FindGameComponent<CmpStatus>(); status && status->GetDeath()) {
    if (!LeadsToDeath(name)) return false;
    // A pending state that does not lead to death gives way whatever its priority. Between damage
    // and death the priorities decide as usual.
    if (!LeadsToDeath(m_pendingName)) return true;
  }
  return OutranksPending(state);
}

bool CmpStateManager::OutranksPending(const CmpStateBase& state) const {
  // At equal priority the first request stays: a pending 3 yields to a 5, but a second 5 changes
  // nothing. A pending name is set only after its state was found, so the lookup here cannot give
  // null.
  return m_pendingName.IsEmpty() || state.GetPriority() > GetState(m_pendingName)->GetPriority();
}

void CmpStateManager::ChangeAction(int action) {
  // Unlike with states, the latest request wins. A request for no action leaves the pending one
  // alone.
  if (action != kNoAction) m_pendingAction = action;
}

void CmpStateManager::UpdateState(float dt) {
  // Done first, so a new state gets its first update in the frame in which it is entered, with the
  // time already at dt.
  if (!m_pendingName.IsEmpty()) EnterPendingState();
  if (m_current) {
    m_stateTime += dt;
    m_current->OnUpdate(dt);
    if (m_current->HasActions()) {
      m_actionTime += dt;
      m_current->UpdateAction(m_action, dt);
      // A pending state holds the action back, and entering that state then discards it.
      if (m_pendingAction != kNoAction && m_pendingName.IsEmpty()) EnterPendingAction();
    }
  }
  // Runs for every skill, current or not, so cooling down goes on in other states.
  for (CmpStateSkill* skill : m_skills) skill->UpdateCooltime();
}

void CmpStateManager::EnterPendingState() {
  // From here on m_current is the new state, even while the old one runs its OnExit. The action,
  // in contrast, stays the old one until that call is over.
  m_previous = std::exchange(m_current, GetState(m_pendingName));
  m_pendingName.Clear();
  // The arguments are set apart, as entering can bring on the next request: a blow that is struck back at once.
  m_stateArgs.Swap(m_pendingArgs);
  // Read before OnExit, which may bring a new request with another start action.
  const int startAction = m_startAction == kNoAction ? 0 : m_startAction;

  if (m_previous) {
    m_previous->OnExit();
    // Cleared before the new state's flag is set, as both are the same object when a state follows
    // itself.
    m_previous->m_isCurrent = false;
  }
  m_stateTime = 0;
  m_actionTime = 0;
  m_action = startAction;
  // The old state's action would mean something else to the new one.
  m_pendingAction = kNoAction;
  m_actionArgs.Clear();

  m_current->m_isCurrent = true;
  // Times, action and flag are all set by now, and a request for an action made inside is kept, as
  // the pending one was cleared before.
  m_current->OnEnter();
  // So the arguments can be read only while entering. It also means that the next swap leaves an
  // empty list for new requests.
  m_stateArgs.Clear();
}

void CmpStateManager::EnterPendingAction() {
  m_actionTime = 0;
  // The pending action is cleared before the two calls below, so one that they ask for survives
  // until the next update.
  m_previousAction = std::exchange(m_action, std::exchange(m_pendingAction, kNoAction));
  // m_action is already the new one, so the old one has to be passed along.
  m_current->ExitAction(m_previousAction);
  m_current->EnterAction(m_action);
  m_actionArgs.Clear();
}

CmpStateBase* CmpStateManager::GetState(std::string_view name) const {
  const SmartPtr<CmpStateBase>* state = m_states.Find(name);
  return state ? state->Get() : nullptr;
}

CmpStateBase* CmpStateManager::FindStateOrReport(const Util::String& name) const {
  CmpStateBase* state = name.IsEmpty() ? nullptr : GetState(name);
  // An empty name is reported as well, without a lookup.
  if (!state) g_error("CmpStateManager - object %d has no state '%s'", Self().GetUniqueId(), name.AsCharPtr());
  return state;
}

const Util::String& CmpStateManager::GetCurrentStateName() const {
  static const Util::String kNoName;
  // Taken from the state itself, not from the map, where a skill goes by its SkillName.
  return m_current ? m_current->GetStateName() : kNoName;
}

CmpStateSkill* CmpStateManager::GetSkillInSlot(int slot) const { return IsSlot(slot) ? m_slots[slot] : nullptr; }

const Util::Variant* CmpStateManager::FindStateArg(std::string_view name) const { return FindArg(m_stateArgs, name); }

const Util::Variant* CmpStateManager::FindActionArg(std::string_view name) const { return FindArg(m_actionArgs, name); }

void CmpStateManager::OnChangeState(const ActionGame::ChangeState& message) {
  // A refused request must not alter the start action or the arguments of the one that is pending.
  if (!ChangeState(message.stateName)) return;
  m_startAction = message.startAction;
  if (!message.args.IsEmpty()) m_pendingArgs = message.args;
}

void CmpStateManager::OnChangeAction(const ActionGame::ChangeAction& message) {
  // The action waits for the update, but its arguments are stored at once and cleared after the
  // action is entered.
  ChangeAction(message.action);
  if (!message.args.IsEmpty()) m_actionArgs = message.args;
}

void CmpStateManager::OnAnimEnd(const ActionGame::AnimEnd& message) {
  if (m_current) m_current->MsgAnimEnd(message.animName);
}

void CmpStateManager::OnInput(const ActionGame::NotifyInput& message) {
  if (m_current) m_current->MsgProcessInput(message.input, message.touchType, message.pos);
}

void CmpStateManager::OnMove(const ActionGame::NotifyMove& message) {
  // Only a skill takes the velocity; for other states the message has no effect.
  if (m_current && m_current->IsA(CmpStateSkill::ms_Rtti)) m_current->SetMoveVel(message.moveVel);
}

void CmpStateManager::OnGetStateInfo(ActionGame::GetStateInfo& request) const {
  // Null for an unknown name, and without a report, so this can be used to ask whether a state
  // exists.
  request.state = GetState(request.stateName);
}

void CmpStateManager::OnGetCurrentState(ActionGame::GetCurrentState& request) const {
  request.stateName = GetCurrentStateName();
  request.state = m_current;
  // The class name, not the registered one; it stays as the sender left it if there was no earlier
  // state.
  if (m_previous) request.prevStateClass = m_previous->GetClassName();
}

void CmpStateManager::OnGetSkills(ActionGame::GetStateSkill& request) const {
  for (CmpStateSkill* skill : m_skills) request.skills.Append(skill);
}

void CmpStateManager::OnGetSkillInSlot(ActionGame::GetStateSkillSlotIndex& request) const {
  // An empty slot or one out of range leaves the request untouched.
  if (CmpStateSkill* skill = GetSkillInSlot(request.slot)) request.state = skill;
}
