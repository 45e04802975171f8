#pragma once

/// The states in which an actor gets about.

#include "action/runtime/states/cmp_state_base.h"

/// Standing and walking, the default state. The controller sets the speed; this shows it.
class CmpStateMove : public CmpStateBase {
  PUMO_CLASS(CmpStateMove, CmpStateBase);

 public:
  CmpStateMove();

  void SetupAcceptedMessages() override;
  void OnEnter() override;
  void OnUpdate(float dt) override;
  /// Standing and walking.
  Util::Array<PlayedAnim> GetPlayedAnims(Team team) const override;

 private:
  bool m_walking = false;
};

/// Standing still. Any other request in the same frame overrules one for this.
class CmpStateIdle : public CmpStateBase {
  PUMO_CLASS(CmpStateIdle, CmpStateBase);

 public:
  CmpStateIdle();

  void OnEnter() override;
};

/// A jump forwards.
class CmpStateJump : public CmpStateBase {
  PUMO_CLASS(CmpStateJump, CmpStateBase);

 public:
  enum Action { kStart, kFly, kLand };

  CmpStateJump();

  void EnterAction(int action) override;
  void UpdateAction(int action, float dt) override;
  void MsgAnimEnd(const Util::String& animName) override;
  /// Those of its actions.
  Util::Array<PlayedAnim> GetPlayedAnims(Team team) const override;
};

/// Falling, out of reach of attacks, until there is ground.
class CmpStateFall : public CmpStateBase {
  PUMO_CLASS(CmpStateFall, CmpStateBase);

 public:
  CmpStateFall();

  void OnUpdate(float dt) override;
};

/// Sliding, until something asks for another state.
class CmpStateSlide : public CmpStateBase {
  PUMO_CLASS(CmpStateSlide, CmpStateBase);

 public:
  CmpStateSlide();
};
