#pragma once

#include "action/data/data_status.h"
#include "framework/math/float3.h"
#include "framework/util/map.h"
#include "framework/util/string.h"

/// A packaged change of an actor's status. Cast with AddSpell it is a buff that is taken back when it ends; items and
/// stat upgrades name a spell just for its status block.
class DataSpell : public Core::RefCount {
  PUMO_CLASS(DataSpell, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  Util::String SpellDesc;

  // A block that the data leaves out is all zeros, never null.
  SmartPtr<DataStatus> Status = DataStatus::Create();
  SmartPtr<SkillDataStatus> SkillStatus = SkillDataStatus::Create();
  bool bUseRelativeStatus = false;  ///< Status holds shares of the actor's own stats (0.1 is 10 %), not amounts.

  int Heal = 0;                   ///< Once, when it is cast; never taken back.
  bool EnableSuperArmor = false;  ///< Hits hurt, but do not interrupt.
  bool EnableIndestruct = false;  ///< Hits are cancelled. Counts only without super armour.
  float Scale = 1;
  float DefaultSpellTime = 0;  ///< Seconds; 0 lasts until it is removed.
  Util::String SpellEffect;    ///< The effect animation shown while it lasts, if any.

  // Part of the file format, but without effect.
  Math::float3 SpellEffectOffset;
  float HealAttackPowerRatio = 0;
  bool ShowBuffEffect = false;
};

/// The spell table.
class DataSpellList : public Core::RefCount {
  PUMO_CLASS(DataSpellList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_spell.xml";
  static void DefineProperties(Property::PropertyData& table);

  Util::Map<int, SmartPtr<DataSpell>> MapList;
};
