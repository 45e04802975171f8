#pragma once

#include "action/messages/collision_messages.h"
#include "action/runtime/states/cmp_state_base.h"

/// Being hit. A light hit staggers the actor on its feet; a lifting or lethal one throws it into the air, and it
/// bounces twice and lies before it rises or dies. The hit comes with the change of state: see DamageArg.
class CmpStateDamage : public CmpStateBase {
  PUMO_CLASS(CmpStateDamage, CmpStateBase);

 public:
  enum Action { kHit, kStagger, kRising, kFalling, kBouncing, kLying };

  CmpStateDamage();

  void SetupAcceptedMessages() override;
  void OnEnter() override;
  void OnExit() override;
  void EnterAction(int action) override;
  void UpdateAction(int action, float dt) override;
  /// The stagger, the flight and the landing.
  Util::Array<PlayedAnim> GetPlayedAnims(Team team) const override;

 private:
  void OnHitObject(const ActionGame::HitObject& message);

  void TakeHit();
  Math::float3 GetWeightedForce() const;
  bool IsJuggled() const;
  void LiftToHitPoint() const;
  void Bounce();
  void EndHit();
  bool IsBoss() const;
  void GuardBoss() const;

  bool m_dead = false;
  bool m_launched = false;
  Math::float3 m_force;
  float m_recoveryTime = 0;
  Math::float3 m_bounceVelocity;
  int m_bounces = 0;
  float m_lieTime = 0;
  int m_lastAction = kNoAction;
};
