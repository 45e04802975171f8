#pragma once

#include "framework/messaging/port.h"

namespace Game {

class GameObject;

/// One piece of a game object's behaviour. It hears the messages that it accepts, and gets the frame calls that it
/// enrols for; a component that needs none costs nothing per frame.
class GameComponent : public Messaging::Port {
  PUMO_CLASS(GameComponent, Messaging::Port);

 public:
  enum class ENUM_CALLBACK_TYPE : int {
    BeginFrame = 0,
    EndFrame = 1,
    Frame = 2,
  };

  /// Null before the component is attached and after it is removed. The object owns the component, not the reverse.
  GameObject* GetGameObject() const { return m_object; }
  void SetGameObject(GameObject* object) { m_object = object; }
  void ClearGameObject() { m_object = nullptr; }

  virtual void SetupDefaultProperty() {}

  // Activation runs SetupAcceptedMessages, then SetupCallbacks, then OnActivate. Overrides call these.
  virtual void SetupCallbacks() {}
  virtual void OnActivate() { m_active = true; }
  virtual void OnDeactivate() { m_active = false; }
  bool IsActive() const { return m_active; }

  virtual void OnLoad() {}
  virtual void OnStart() {}
  virtual void OnSave() {}
  virtual void DrawDebug() {}

  // Override each one that you enrol for. These report the mistake, so an override does not call them.
  virtual void OnBeginFrame();
  virtual void OnEndFrame();
  virtual void OnFrame();

 protected:
  /// Asks for one of the frame calls. For use in SetupCallbacks.
  void RegisterCallback(ENUM_CALLBACK_TYPE type);

 private:
  GameObject* m_object = nullptr;
  bool m_active = false;
};

}  // namespace Game
