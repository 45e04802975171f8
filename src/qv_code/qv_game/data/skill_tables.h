#pragma once

#include "action/data/action_ids.h"
#include "qv_code/qv_game/data/design_table.h"

/// A value for one property of the state that runs a skill, such as its "CoolTime".
class qvDataSkillProperty : public Core::RefCount {
  PUMO_CLASS(qvDataSkillProperty, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  int BaseSkillKey = kNoKey;
  Util::String PropName;
  Util::String PropValue;  ///< Converted by the type of the property.
};

/// The property rows of all skills, in file order.
class qvDataSkillPropertyList : public Core::RefCount {
  PUMO_CLASS(qvDataSkillPropertyList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_skill_property.xml";
  static void DefineProperties(Property::PropertyData& table);

  Util::Array<SmartPtr<qvDataSkillProperty>> Rows;
};

/// A level that a skill can be raised to.
class qvDataSkillLevel : public Core::RefCount {
  PUMO_CLASS(qvDataSkillLevel, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  int BaseSkillKey = kNoKey;
  int Level = -1;
  int Price = 0;              ///< In bones, from the level before.
  int ApplySpell = kNoSpell;  ///< The passive spell of the skill at this level.
  Util::String Desc;          ///< For designers only.
};

/// The level rows of all skills, in file order.
class qvDataSkillLevelList : public Core::RefCount {
  PUMO_CLASS(qvDataSkillLevelList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_skill_level.xml";
  static void DefineProperties(Property::PropertyData& table);

  Util::Array<SmartPtr<qvDataSkillLevel>> Rows;
};

/// A skill of the hero, the companion or a monster, and the state class that runs it.
class qvDataSkill : public Core::RefCount {
  PUMO_CLASS(qvDataSkill, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  /// Null for a level without a row.
  qvDataSkillLevel* FindLevel(int level) const;
  /// The value that the property rows leave in a property of the state; empty when none names it.
  Util::String GetProperty(std::string_view name) const;
  /// The icon as it stands, or as it looks pressed and selected.
  enum class IconLook { Plain, On };
  /// The picture of the icon whose base name a row's `SkillIcon` gives, wherever the game shows a skill's icon.
  static Util::String GetIconPath(const Util::String& icon, IconLook look = IconLook::Plain);
  Util::String GetIconPath() const { return GetIconPath(SkillIcon); }
  Util::String GetSelectedIconPath() const { return GetIconPath(SkillIcon, IconLook::On); }

  LocalizedText SkillName;
  LocalizedText SkillDesc;
  Util::String SkillIcon;       ///< The base name of its two pictures.
  Util::String SkillStateName;  ///< Its name in the actor's state machine.
  Util::String SkillClassName;  ///< `CmpStateSkill` or a subclass.

  // Filled by `qvDataSkillList::AttachRows`.
  Util::Map<int, SmartPtr<qvDataSkillLevel>> levels;
  Util::Array<SmartPtr<qvDataSkillProperty>> properties;  ///< In file order: a later row overrides an earlier one.
};

/// Every skill, by skill key.
class qvDataSkillList : public KeyedTable<int, qvDataSkill> {
  PUMO_CLASS(qvDataSkillList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_skill_base.xml";
  static void DefineProperties(Property::PropertyData& table);

  /// Hands each property and level row to its skill, once after loading. A row without one is reported and skipped.
  void AttachRows(const qvDataSkillPropertyList& properties, const qvDataSkillLevelList& levels);
};

/// A skill that the skill screen sells.
class qvDataSkillSlot : public Core::RefCount {
  PUMO_CLASS(qvDataSkillSlot, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  int SkillIndex = kNoKey;  ///< The skill's key, which is also this row's.
  int OpenLevel = -1;       ///< The player level from which it can be bought.
  int SkillPrice = 0;       ///< In bones.
};

/// The skills on sale, by skill key.
class qvDataSkillSlotList : public KeyedTable<int, qvDataSkillSlot> {
  PUMO_CLASS(qvDataSkillSlotList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_skill_slot.xml";
  static void DefineProperties(Property::PropertyData& table);
};
