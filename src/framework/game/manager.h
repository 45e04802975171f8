#pragma once

#include "framework/messaging/dispatcher.h"

namespace Game {

/// One service of the game, such as physics, sound or the level. Its feature unit calls the hooks.
class Manager : public Messaging::Dispatcher {
  PUMO_CLASS(Manager, Messaging::Dispatcher);

 public:
  // It is active from being attached to its unit until it is removed.
  virtual void OnActivate();
  virtual void OnDeactivate() { m_active = false; }
  bool IsActive() const { return m_active; }

  // It is started while a stage is played.
  virtual void OnStart() { m_started = true; }
  virtual void OnEnd() { m_started = false; }
  bool HasStarted() const { return m_started; }

  // The three passes of a frame. They come whether it is started or not, but not in a pause.
  virtual void OnBeginFrame() {}
  virtual void OnFrame() {}
  virtual void OnEndFrame() {}

  virtual void OnLoad() {}
  virtual void OnSave() {}

  /// How the rest of the game hands a manager a message. It takes those named in SetupAcceptedMessages.
  virtual void SendMsg(const SmartPtr<Messaging::Message>& message) { HandleMessage(message); }

 private:
  bool m_active = false;
  bool m_started = false;
};

}  // namespace Game
