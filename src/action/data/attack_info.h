#pragma once

#include "action/data/action_ids.h"
#include "framework/core/ref_count.h"
#include "framework/game/object_kind.h"
#include "framework/math/float3.h"
#include "framework/util/map.h"
#include "framework/util/string.h"

/// What one hit does. Animation frames, notifies and projectiles name it by its key in the attack table.
class tAttackInfo : public Core::RefCount {
  PUMO_CLASS(tAttackInfo, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  int BaseDamage = 0;              ///< Before the attacker's power and the target's defence.
  Team ForceSetTeam = Team::None;  ///< The side that it spares; with none, the attacker's.
  bool CanHitGround = false;       ///< It lands on a target that is bouncing or lying.

  // The target's reaction.
  HitAction HitActionType = HitAction::Stagger;
  float HitRecoveryTime = 0.3f;  ///< Seconds that it staggers.
  Math::float3 Force;            ///< Along its facing, so negative x throws it back; z lifts it.

  // How it feels. Empty names and times of 0 are left out.
  float AttackerFreezeTime = 0;
  float TargetFreezeTime = 0;
  Util::String HitSound;
  Util::String HitEffectNormal;

  // Part of the file format, but without effect.
  Util::String DamageName;
  float DamageMultiplier = 0;
  int DamageType = 0;
  Util::String HitEffectCritical;
  bool UseDamageState = false;
};

/// The attack table.
class tAttackInfoList : public Core::RefCount {
  PUMO_CLASS(tAttackInfoList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_damage.xml";
  static void DefineProperties(Property::PropertyData& table);

  Util::Map<int, SmartPtr<tAttackInfo>> AttackInfoList;
};
