#include "qv_code/qv_game/data/projectile_table.h"

#include "framework/property/property_data.h"

PUMO_REGISTER_PERSISTENT(qvDataProjectile);

void qvDataProjectile::DefineProperties(Property::PropertyData& table) {
  table.Add("ProjName", &qvDataProjectile::ProjName);
  table.Add("ProjClass", &qvDataProjectile::ProjClass);
  table.Add("ProjForce", &qvDataProjectile::ProjForce);
  table.Add("ProjForceRandomX", &qvDataProjectile::ProjForceRandomX);
  table.Add("ProjForceRandomY", &qvDataProjectile::ProjForceRandomY);
  table.Add("ProjForceRandomZ", &qvDataProjectile::ProjForceRandomZ);
  table.Add("AttackInfoIndex", &qvDataProjectile::AttackInfoIndex);
  table.Add("SpellIndex", &qvDataProjectile::SpellIndex);
  table.Add("LifeTime", &qvDataProjectile::LifeTime, Property::AtLeast(0));
  table.Add("GroundEffect", &qvDataProjectile::GroundEffect);
  table.Add("ResetAttackTime", &qvDataProjectile::ResetAttackTime, Property::AtLeast(0));
  table.Add("MaxRange", &qvDataProjectile::MaxRange, Property::AtLeast(0));
  table.Add("MaxDamageCount", &qvDataProjectile::MaxDamageCount, Property::AtLeast(1));
  table.Add("ApplyGravity", &qvDataProjectile::ApplyGravity);
  table.Add("IsGroundDestory", &qvDataProjectile::IsGroundDestory);
  table.Add("UseRotate", &qvDataProjectile::UseRotate);
  table.Add("IsSameTeamTarget", &qvDataProjectile::IsSameTeamTarget);
}

PUMO_REGISTER_PERSISTENT(qvDataProjectileList);

void qvDataProjectileList::DefineProperties(Property::PropertyData& table) {
  table.Add("ProjList", &qvDataProjectileList::Rows);
}
