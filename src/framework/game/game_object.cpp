/*
 * Runs an object as a list of components: it activates them, passes messages and frame calls on to
 * them, and takes them down again. Messages go through the dispatcher, frame calls through one
 * call list per callback type, and the load, start, save and debug hooks through a walk over the
 * list. Removing a component has to undo each of these links.
 */
#include "framework/game/game_object.h"

#include <utility>

#include "framework/game/time_server.h"
#include "framework/io/log.h"

PUMO_REGISTER(Game::GameObject);

namespace Game {

using CallbackType = GameComponent::ENUM_CALLBACK_TYPE;

GameObject::GameObject() : m_dispatcher(Messaging::Dispatcher::Create()) {}

GameObject::~GameObject() {
  // Others may still hold a component, so its plain pointer back must not outlive the object.
  for (const SmartPtr<GameComponent>& component : m_components) component->ClearGameObject();
}

void GameObject::SendMsg(const SmartPtr<Messaging::Message>& message) { m_dispatcher->HandleMessage(message); }

void GameObject::AttachGameComponent(const SmartPtr<GameComponent>& component) {
  m_components.Append(component);
  component->SetGameObject(this);
}

// Taken by value, so the component stays alive when the list entry it came from is erased.
void GameObject::RemoveGameComponent(SmartPtr<GameComponent> component) {
  const int index = m_components.FindIndex(component);
  if (index < 0) {
    g_error("GameObject::RemoveGameComponent: GameComponent '%s' does not exist on entity!",
            component->GetClassName().AsCharPtr());
    return;
  }
  for (CallList<GameComponent>& callbacks : m_callbacks) callbacks.Remove(component.Get());
  m_dispatcher->RemovePort(component);
  component->ClearGameObject();
  m_components.EraseIndex(index);
}

GameComponent* GameObject::FindGameComponent(const Core::Rtti& classRecord) const {
  for (const SmartPtr<GameComponent>& component : m_components) {
    if (component->GetRtti()->IsDerivedFrom(classRecord)) return component.Get();
  }
  return nullptr;
}

GameComponent* GameObject::FindGameComponent(std::string_view className) const {
  for (const SmartPtr<GameComponent>& component : m_components) {
    if (component->GetClassName() == className) return component.Get();
  }
  return nullptr;
}

void GameObject::RegisterGameComponentCallback(const SmartPtr<GameComponent>& component, CallbackType type) {
  // Enrolling twice still gives one call per frame.
  if (!Callbacks(type).Contains(component.Get())) Callbacks(type).Add(component);
}

// Takes effect at the next UpdateDeltaTime, which alone writes the frame time.
void GameObject::SetDelayTime(float scale, float duration) { m_speedFactors.push_back({duration, scale}); }

void GameObject::ClearDeltaTime() { m_speedFactors.clear(); }

void GameObject::UpdateDeltaTime() {
  const TimeServer* timeServer = TimeServer::Instance();
  m_frameTime = timeServer ? timeServer->GetFrameTime() : 0;
  if (m_speedFactors.empty()) return;

  // The countdown is in game time, or a hit-stop, whose scale is 0, would never end.
  float speed = 0;
  // With a frame of 0.02 s and factors of 0.01 s at 0.5 and 0.05 s at 0.25, the first runs out and
  // adds nothing, so the frame lasts 0.02 * 0.25 = 0.005 s.
  for (stTimeDelta& factor : m_speedFactors) {
    factor.remaining -= m_frameTime;
    if (factor.remaining > 0) speed += factor.scale;
  }
  std::erase_if(m_speedFactors, [](const stTimeDelta& factor) { return factor.remaining <= 0; });
  // When the last factor has just run out, speed is 0 and must not be applied.
  if (!m_speedFactors.empty()) m_frameTime *= speed;
}

void GameObject::OnActivate() {
  ActivateGameComponents();
  m_active = !m_deactivated;  // A component may have removed the object already.
}

void GameObject::OnDeactivate() {
  // The flag is set before anything else, so a component that deactivates the object again from
  // its own OnDeactivate returns here.
  if (std::exchange(m_deactivated, true)) return;
  m_active = false;
  m_owner = nullptr;
  CleanupGameComponents();
}

// Walks a copy, as a component may remove itself or another. Those that are gone by their turn are passed over.
template <class Visit>
void GameObject::ForEachComponent(Visit visit) {
  const Util::Array<SmartPtr<GameComponent>> components = m_components;
  for (const SmartPtr<GameComponent>& component : components) {
    if (component->GetGameObject() == this) visit(component);
  }
}

void GameObject::ActivateGameComponents() {
  ForEachComponent([](const SmartPtr<GameComponent>& component) { component->SetupAcceptedMessages(); });
  // Ports are attached one by one, so a message sent from OnActivate does not reach the components
  // whose turn is still to come.
  ForEachComponent([this](const SmartPtr<GameComponent>& component) {
    m_dispatcher->AttachPort(component);
    component->SetupCallbacks();
    component->OnActivate();
  });
}

void GameObject::DeactivateGameComponents() {
  // Cleared first, so no frame call reaches a component that is already deactivated.
  for (CallList<GameComponent>& callbacks : m_callbacks) callbacks.Clear();
  ForEachComponent([this](const SmartPtr<GameComponent>& component) {
    component->OnDeactivate();
    m_dispatcher->RemovePort(component);
  });
}

void GameObject::CleanupGameComponents() {
  // The components are all deactivated while still attached, so they can find each other; only
  // then are they removed, from the back.
  DeactivateGameComponents();
  while (!m_components.IsEmpty()) RemoveGameComponent(m_components.Back());
}

void GameObject::OnBeginFrame() {
  UpdateDeltaTime();
  Callbacks(CallbackType::BeginFrame).Call(&GameComponent::OnBeginFrame);
}

void GameObject::OnFrame() { Callbacks(CallbackType::Frame).Call(&GameComponent::OnFrame); }

void GameObject::OnEndFrame() { Callbacks(CallbackType::EndFrame).Call(&GameComponent::OnEndFrame); }

void GameObject::OnLoad() { CallIfActive(&GameComponent::OnLoad); }

void GameObject::OnStart() { CallIfActive(&GameComponent::OnStart); }

void GameObject::OnSave() { CallIfActive(&GameComponent::OnSave); }

void GameObject::DrawDebug() { CallIfActive(&GameComponent::DrawDebug); }

void GameObject::CallIfActive(void (GameComponent::*hook)()) {
  // Checked once: if a component deactivates the object on the way, the rest lose their object
  // pointer and are passed over.
  if (m_active) ForEachComponent([hook](const SmartPtr<GameComponent>& component) { (component.Get()->*hook)(); });
}

CallList<GameComponent>& GameObject::Callbacks(CallbackType type) { return m_callbacks[static_cast<size_t>(type)]; }

}  // namespace Game
