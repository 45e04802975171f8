#pragma once

#include "action/data/input_id.h"
#include "framework/core/singleton.h"
#include "framework/game/manager.h"
#include "framework/math/float3.h"
#include "framework/util/array.h"
#include "framework/util/map.h"

namespace Game {
class GameComponent;
}

/// Takes each of the player's inputs first to the scene and then to the components that listen. It also remembers
/// which inputs are being held.
class InputManager : public Game::Manager {
  PUMO_CLASS(InputManager, Game::Manager);
  PUMO_SINGLETON(InputManager);

 public:
  void OnActivate() override;
  void OnDeactivate() override;

  /// The listeners get the input unless the current scene keeps it.
  virtual void ProcessInput(InputId input, ENUM_INPUT_TOUCH_TYPE touch, Math::float3 pos);
  /// Hands a NotifyInput to the HandleMessage of each listener, in the order in which they were added.
  void SendMsgInput(InputId input, ENUM_INPUT_TOUCH_TYPE touch, Math::float3 pos);

  // Listeners are not owned. One that is added twice hears everything twice.
  void AddListener(Game::GameComponent* component) { m_listeners.Append(component); }
  /// Undoes one AddListener, and tells whether there was one.
  bool RemoveListener(const Game::GameComponent* component) { return m_listeners.Erase(component); }
  void RemoveAllListener() { m_listeners.Clear(); }

  // Held inputs. One that was never added is never held.
  void AddInputEvent(InputId input) { m_held.Add(input, false); }
  void SetTouchedEvnet(InputId input, bool touched);
  bool IsTouchedEvnet(InputId input) const;

 protected:
  /// The place for a subclass's calls of AddInputEvent.
  virtual void AddInputEvnetList() {}

  /// For a subclass that reads swipes: the point that they are measured from.
  Math::float3 m_touchAnchor;

 private:
  Util::Array<Game::GameComponent*> m_listeners;
  Util::Map<InputId, bool> m_held;
};
