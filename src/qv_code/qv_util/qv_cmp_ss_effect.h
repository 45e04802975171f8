#pragma once

#include "action/messages/animation_messages.h"
#include "action/runtime/components/cmp_base.h"
#include "platform/effects/effect_player.h"

/// Makes an object one of the effect player's animations, such as a bone's sparkle or a buff's aura. It stays on the
/// object's owner, or else where it began on the screen, and removes the object when it has played often enough.
class qvCmpSSEffect : public CmpBase {
  PUMO_CLASS(qvCmpSSEffect, CmpBase);

 public:
  void SetupAcceptedMessages() override;
  void SetupCallbacks() override;
  void OnDeactivate() override;
  void OnFrame() override;

  /// Null until it has started.
  Engine::EffectPlayer* GetPlayer() const { return m_player; }

 private:
  void OnStartRequest(const ActionGame::NotifyStartCmp& message);
  void PlaceOn(const Game::GameObject& object);
  void RemovePlayer();

  Engine::RefPtr<Engine::EffectPlayer> m_player;
  int m_loopCount = Engine::EffectPlayer::kEndless;
};
