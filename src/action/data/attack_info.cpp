/*
 * Describes the attack table to the property system: the fields of a hit, the names they go by and
 * the values that they may take. The rules come from the constants below, from FieldKind and from
 * plain lower limits. The table itself is a single map from key to attack, and no damage is worked
 * out here.
 */
#include "action/data/attack_info.h"

#include "action/data/action_field_kinds.h"
#include "framework/property/property_data.h"

namespace {

// The range runs from None to Enemy, so a team numbered after Enemy would need a wider one.
constexpr Property::Range kSparedTeam = Property::Between(static_cast<int>(Team::None), static_cast<int>(Team::Enemy),
                                                          "a team, or -1 for the attacker's own");
// HitAction lets any value but None stagger, yet the range stops at Stagger; a new reaction has to
// extend it.
constexpr Property::Range kHitAction = Property::Between(
    static_cast<int>(HitAction::None), static_cast<int>(HitAction::Stagger), "0 to carry on, 1 to stagger");
/// Along the target's facing: only a negative x throws it back, and a negative z would press it into the floor.
constexpr Property::Components kKnockBack{.x = Property::AtMost(0), .z = Property::AtLeast(0)};

}  // namespace

PUMO_REGISTER_PERSISTENT(tAttackInfo);
PUMO_REGISTER_PERSISTENT(tAttackInfoList);

void tAttackInfo::DefineProperties(Property::PropertyData& table) {
  table.Add("BaseDamage", &tAttackInfo::BaseDamage, Property::AtLeast(0));
  table.Add("ForceSetTeam", &tAttackInfo::ForceSetTeam, kSparedTeam);
  table.Add("CanHitGround", &tAttackInfo::CanHitGround);
  table.Add("HitActionType", &tAttackInfo::HitActionType, kHitAction);
  table.Add("HitRecoveryTime", &tAttackInfo::HitRecoveryTime, Property::AtLeast(0));
  // A Force of (-200, 0, 300) passes and throws the target back and up, while an x of 200 breaks
  // the rule.
  table.Add("Force", &tAttackInfo::Force, kKnockBack);
  table.Add("AttackerFreezeTime", &tAttackInfo::AttackerFreezeTime, Property::AtLeast(0));
  table.Add("TargetFreezeTime", &tAttackInfo::TargetFreezeTime, Property::AtLeast(0));
  table.Add("HitSound", &tAttackInfo::HitSound, FieldKind::kSoundEffectOrNone);
  table.Add("HitEffectNormal", &tAttackInfo::HitEffectNormal, FieldKind::kEffectAnimationOrNone);
  table.Add("DamageName", &tAttackInfo::DamageName, FieldKind::kDesignersNote);
  table.Add("DamageMultiplier", &tAttackInfo::DamageMultiplier, Property::AtLeast(0));
  table.Add("DamageType", &tAttackInfo::DamageType, FieldKind::kUnread);
  table.Add("HitEffectCritical", &tAttackInfo::HitEffectCritical, FieldKind::kUnread);
  table.Add("UseDamageState", &tAttackInfo::UseDamageState);
}

void tAttackInfoList::DefineProperties(Property::PropertyData& table) {
  table.Add("AttackInfoList", &tAttackInfoList::AttackInfoList);
}
