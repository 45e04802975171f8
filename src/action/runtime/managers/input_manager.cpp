/*
 * Routes input to the scene or the listeners, and keeps a table of held inputs. Activation fills
 * that table through AddInputEvnetList, and SetTouchedEvnet then updates it; ProcessInput does not
 * touch it.
 */
#include "action/runtime/managers/input_manager.h"

#include "action/messages/state_messages.h"
#include "action/runtime/world/action_scene_base.h"
#include "framework/app/game_application.h"
#include "framework/game/game_component.h"

PUMO_REGISTER(InputManager);

void InputManager::OnActivate() {
  Super::OnActivate();
  AddInputEvnetList();
}

void InputManager::OnDeactivate() {
  // Listeners are bare pointers, so none is kept past this point and they must be added again
  // after a reactivation.
  RemoveAllListener();
  m_held.Clear();
  Super::OnDeactivate();
}

void InputManager::ProcessInput(InputId input, ENUM_INPUT_TOUCH_TYPE touch, Math::float3 pos) {
  const App::GameApplication* application = App::GameApplication::Instance();
  auto* scene = application ? dynamic_cast<ActionSceneBase*>(application->GetCurrentSceneClass()) : nullptr;
  // Without an application, or in a scene of another kind, the input goes straight to the
  // listeners.
  if (!scene || !scene->ProcessInput(input, touch, pos)) SendMsgInput(input, touch, pos);
}

void InputManager::SendMsgInput(InputId input, ENUM_INPUT_TOUCH_TYPE touch, Math::float3 pos) {
  ActionGame::NotifyInput message;
  message.input = input;
  message.touchType = touch;
  message.pos = pos;
  // By index, as a listener may change the list.
  for (int i = 0; i < m_listeners.Size(); ++i) m_listeners[i]->HandleMessage(message);
}

void InputManager::SetTouchedEvnet(InputId input, bool touched) {
  // An input that was not added is ignored here, not added.
  if (bool* held = m_held.Find(input)) *held = touched;
}

bool InputManager::IsTouchedEvnet(InputId input) const {
  const bool* held = m_held.Find(input);
  return held && *held;
}
