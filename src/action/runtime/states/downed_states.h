#pragma once

/// The states that follow a fall.

#include "action/runtime/states/cmp_state_base.h"

/// Lying on the ground for a while, out of reach of attacks.
class CmpStateDown : public CmpStateBase {
  PUMO_CLASS(CmpStateDown, CmpStateBase);

 public:
  CmpStateDown();

  void OnEnter() override;
  void OnUpdate(float dt) override;

 private:
  bool m_hasLanded = false;
  float m_timeLeft = 0;
};

/// Getting up.
class CmpStateRise : public CmpStateBase {
  PUMO_CLASS(CmpStateRise, CmpStateBase);

 public:
  CmpStateRise();

  void InitState() override;
};

/// The end: everyone is told, the last picture blinks for a second, and the actor is removed.
class CmpStateDead : public CmpStateBase {
  PUMO_CLASS(CmpStateDead, CmpStateBase);

 public:
  CmpStateDead();

  void OnEnter() override;
  void OnUpdate(float dt) override;

 private:
  int m_blinks = 0;
  float m_nextBlinkTime = 0;
};
