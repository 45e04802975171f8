#pragma once

#include "qv_code/qv_game/data/design_table.h"
#include "qv_code/qv_game/player/qv_info_object.h"

/// One of the hero's skills: whether he has bought it, and how far he has raised it.
class qvInfoSkillSlot : public Core::RefCount {
  PUMO_CLASS(qvInfoSkillSlot, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  int SkillDataIndex = kNoKey;  ///< Its key in the skill table and in the skill-slot table.
  int SkillLevel = 1;
  bool IsBuy = false;
};

/// All of the hero's skills, by slot key from 0.
class qvInfoSkillSlotList : public qvInfoObject {
  PUMO_CLASS(qvInfoSkillSlotList, qvInfoObject);

 public:
  static void DefineProperties(Property::PropertyData& table);

  qvInfoSkillSlot* Find(int slotKey) const { return FindRecord(SkillSlotList, slotKey); }
  /// Whether the player's level allows a skill that he has not bought yet.
  bool IsNew() const;

  Util::Map<int, SmartPtr<qvInfoSkillSlot>> SkillSlotList;
};
