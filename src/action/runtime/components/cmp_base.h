#pragma once

#include "framework/game/game_component.h"
#include "framework/game/game_object.h"

/// The base of every component of an actor. It adds only the shorthands that all of them use, which need the component
/// to be attached to an object.
class CmpBase : public Game::GameComponent {
  PUMO_CLASS(CmpBase, Game::GameComponent);

 public:
  /// A component that listens to the player's input stops doing so when it leaves the game.
  void OnDeactivate() override;

 protected:
  Game::GameObject& Self() const { return *GetGameObject(); }
  GameObjectState& SelfState() const { return Self().GetState(); }
  void SendToSelf(const SmartPtr<Messaging::Message>& message) const { Self().SendMsg(message); }

  /// Takes away the object's acceleration and velocity.
  void StopMoving() const;
  /// The object leaves the game at the end of the frame.
  void RemoveSelf() const;
};
