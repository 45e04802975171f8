#pragma once

#include "action/messages/collision_messages.h"
#include "action/messages/combat_messages.h"
#include "action/runtime/components/cmp_base.h"
#include "framework/util/string.h"

/// Makes an object a projectile. Its other components draw it, move it and make it hit; this one turns it along its
/// flight, counts its hits, and ends it when it lands, runs out of time, range or hits, or leaves the map.
class CmpProjectile : public CmpBase {
  PUMO_CLASS(CmpProjectile, CmpBase);

 public:
  struct Rules {
    float maxRange = 0;  ///< Pixels from its start.
    bool endsOnGround = true;
    bool turnsWithFlight = true;
    int hitSpell = kNoSpell;     ///< Cast for a second on each character that it hits.
    bool countsOwnTeam = false;  ///< Hits on its own team count, in place of those on the others.
  };

  static void DefineProperties(Property::PropertyData& table);

  void SetupAcceptedMessages() override;
  void SetupCallbacks() override;
  void OnActivate() override;
  void OnFrame() override;

  void SetRules(const Rules& rules) { m_rules = rules; }
  const Rules& GetRules() const { return m_rules; }
  virtual void ProcessAttack(const ActionGame::NotifyAttack& message);

  float LifeTime = 0;         ///< Seconds.
  Util::String GroundEffect;  ///< Left where it lands or runs out of time.
  float ResetAttackTime = 0;  ///< Seconds after a hit until it can hit the same targets again; 0 is never.
  int MaxDamageCount = 0;     ///< The hits that it has left.

 private:
  void OnAttackLanded(const ActionGame::NotifyAttack& message);
  void OnHitObject(const ActionGame::HitObject& message);

  void Land();
  void EndWithGroundEffect();
  bool HasLeftMap() const;
  void TurnAlongFlight();
  void CountDownToNextHit(float dt);

  Rules m_rules;
  Math::float3 m_start;
  float m_elapsed = 0;
  float m_resetTimer = 0;
  bool m_hasLanded = false;
};
