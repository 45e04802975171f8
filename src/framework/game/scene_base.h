#pragma once

#include "framework/messaging/port.h"
#include "framework/util/string.h"

namespace Game {

/// One screen of the game, as the application knows it. It lives for the whole run and is entered and left any number
/// of times. The hooks are given the name of the other scene in the change.
class SceneBase : public Messaging::Port {
  PUMO_CLASS(SceneBase, Messaging::Port);

 public:
  // Once each, at start-up and at shutdown.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}

  // Overrides of OnEnter and Update call these, which keep the time in the scene.
  virtual void OnEnter(const Util::String& from);
  virtual void Update(float dt);
  virtual void OnExit(const Util::String& /*to*/) {}
  virtual void OnOverride(const Util::String& /*by*/) {}
  /// In place of OnEnter, when popping all scenes uncovers this one.
  virtual void OnResume(const Util::String& /*from*/) {}

  /// How the game tells the current scene something. The scene itself takes what it names in SetupAcceptedMessages.
  virtual void SendMessage(const SmartPtr<Messaging::Message>& message) { HandleMessage(message); }

  /// Seconds since it was last entered.
  float GetTimeInScene() const { return m_timeInScene; }

  /// Where Back leads from a screen that has several ways in. The screen that changes to it sets this.
  Util::String ReturnScene;

 private:
  float m_timeInScene = 0;
};

}  // namespace Game
