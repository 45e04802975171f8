#pragma once

#include "action/data/action_ids.h"
#include "action/data/blueprint_type.h"
#include "framework/math/float2.h"
#include "framework/math/float3.h"
#include "qv_code/qv_game/data/design_table.h"

/// What a projectile shows where it lands, unless its row names another.
inline const Engine::CodeName kDefaultGroundEffect{
    Engine::CodeName::ObjectAnimation, "hitground_screen", {BlueprintType::kEffect}};

/// A kind of projectile: how it looks, flies, hits and ends. Lengths are in pixels and times in seconds.
class qvDataProjectile : public Core::RefCount {
  PUMO_CLASS(qvDataProjectile, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  Util::String ProjName;  ///< An animation of the object definition "projectile".
  Util::String ProjClass = "CmpProjectile";

  // The starting velocity (forward, depth, up), and per axis the bounds of a whole number that is added at random.
  Math::float3 ProjForce;
  Math::float2 ProjForceRandomX;
  Math::float2 ProjForceRandomY;
  Math::float2 ProjForceRandomZ;

  int AttackInfoIndex = kNoAttack;
  int SpellIndex = kNoSpell;  ///< Given for a second to those it hits.
  float LifeTime = 5;
  Util::String GroundEffect = kDefaultGroundEffect.Name();  ///< Played where it lands or runs out of time.
  float ResetAttackTime = 0;  ///< After a hit, until it can hit the same target again. 0: never.
  float MaxRange = 0;         ///< Beyond this distance it vanishes.
  int MaxDamageCount = 1;
  bool ApplyGravity = true;
  bool IsGroundDestory = true;    ///< It ends when it lands.
  bool UseRotate = true;          ///< Its picture points along its flight.
  bool IsSameTeamTarget = false;  ///< Hits on its own team count, in place of those on the other.
};

/// Every kind of projectile, by the name that spawn requests give.
class qvDataProjectileList : public KeyedTable<Util::String, qvDataProjectile> {
  PUMO_CLASS(qvDataProjectileList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_proj.xml";
  static void DefineProperties(Property::PropertyData& table);
};
