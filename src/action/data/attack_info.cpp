#include "action/data/attack_info.h"

#include "framework/property/property_data.h"

PUMO_REGISTER_PERSISTENT(tAttackInfo);
PUMO_REGISTER_PERSISTENT(tAttackInfoList);

void tAttackInfo::DefineProperties(Property::PropertyData& table) {
  table.Add("BaseDamage", &tAttackInfo::BaseDamage, Property::AtLeast(0));
  table.Add("ForceSetTeam", &tAttackInfo::ForceSetTeam);
  table.Add("CanHitGround", &tAttackInfo::CanHitGround);
  table.Add("HitActionType", &tAttackInfo::HitActionType);
  table.Add("HitRecoveryTime", &tAttackInfo::HitRecoveryTime, Property::AtLeast(0));
  table.Add("Force", &tAttackInfo::Force);
  table.Add("AttackerFreezeTime", &tAttackInfo::AttackerFreezeTime, Property::AtLeast(0));
  table.Add("TargetFreezeTime", &tAttackInfo::TargetFreezeTime, Property::AtLeast(0));
  table.Add("HitSound", &tAttackInfo::HitSound);
  table.Add("HitEffectNormal", &tAttackInfo::HitEffectNormal);
  table.Add("DamageName", &tAttackInfo::DamageName);
  table.Add("DamageMultiplier", &tAttackInfo::DamageMultiplier, Property::AtLeast(0));
  table.Add("DamageType", &tAttackInfo::DamageType);
  table.Add("HitEffectCritical", &tAttackInfo::HitEffectCritical);
  table.Add("UseDamageState", &tAttackInfo::UseDamageState);
}

void tAttackInfoList::DefineProperties(Property::PropertyData& table) {
  table.Add("AttackInfoList", &tAttackInfoList::AttackInfoList);
}
