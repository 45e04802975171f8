/*
 * Binds the fields that shape a projectile's look, flight, hits and end to their names, together
 * with the list of kinds. Members keep the defaults of the class until a value is read into them,
 * so the defaults and the ranges here have to be read together. The rows are keyed by text, the
 * name that a spawn request gives, and not by number.
 */
#include "qv_code/qv_game/data/projectile_table.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

namespace {

/// It is shot the way that its shooter faces.
constexpr Property::Components kForward{.x = Property::AtLeast(0)};

}  // namespace

PUMO_REGISTER_PERSISTENT(qvDataProjectile);

void qvDataProjectile::DefineProperties(Property::PropertyData& table) {
  table.Add("ProjName", &qvDataProjectile::ProjName, FieldKind::kProjectileAnimation);
  table.Add("ProjClass", &qvDataProjectile::ProjClass, FieldKind::kProjectileClass);
  table.Add("ProjForce", &qvDataProjectile::ProjForce, kForward);
  // Each pair bounds what is added on its axis: a forward speed of 300 with bounds of -20 and 20
  // starts between 280 and 320.
  table.Add("ProjForceRandomX", &qvDataProjectile::ProjForceRandomX, FieldKind::kRandomBounds);
  table.Add("ProjForceRandomY", &qvDataProjectile::ProjForceRandomY, FieldKind::kRandomBounds);
  table.Add("ProjForceRandomZ", &qvDataProjectile::ProjForceRandomZ, FieldKind::kRandomBounds);
  table.Add("AttackInfoIndex", &qvDataProjectile::AttackInfoIndex, FieldKind::kAttack);
  table.Add("SpellIndex", &qvDataProjectile::SpellIndex, FieldKind::kSpellOrNone);
  // Zero is excluded, since the time would be up at once.
  table.Add("LifeTime", &qvDataProjectile::LifeTime, Property::Above(0, "seconds; it vanishes when they are up"));
  table.Add("GroundEffect", &qvDataProjectile::GroundEffect, FieldKind::kEffectAnimationOrNone);
  table.Add("ResetAttackTime", &qvDataProjectile::ResetAttackTime, Property::AtLeast(0));
  table.Add("MaxRange", &qvDataProjectile::MaxRange, Property::AtLeast(0));
  table.Add("MaxDamageCount", &qvDataProjectile::MaxDamageCount, Property::AtLeast(1));
  table.Add("ApplyGravity", &qvDataProjectile::ApplyGravity);
  // The spelling is part of the name under which the value is read, so changing it here alone
  // would part it from the data.
  table.Add("IsGroundDestory", &qvDataProjectile::IsGroundDestory);
  table.Add("UseRotate", &qvDataProjectile::UseRotate);
  table.Add("IsSameTeamTarget", &qvDataProjectile::IsSameTeamTarget);
}

PUMO_REGISTER_PERSISTENT(qvDataProjectileList);

void qvDataProjectileList::DefineProperties(Property::PropertyData& table) {
  table.Add("ProjList", &qvDataProjectileList::Rows);
}
