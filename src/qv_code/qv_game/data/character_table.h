#pragma once

#include <array>

#include "action/data/action_ids.h"
#include "action/data/data_status.h"
#include "qv_code/qv_game/data/design_table.h"

/// A fighter that a stage can create: the hero, his companion, a monster or a boss.
class qvDataCharacter : public Core::RefCount {
  PUMO_CLASS(qvDataCharacter, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  /// The skill slot that each position of `SkillIndexList` fills. Later positions are ignored.
  static constexpr std::array<int, kSkillSlotCount> kSlotOfPosition = {kAttackSkillSlot, kEvadeSkillSlot, 0, 1, 2, 3};

  Util::String CharName;    ///< For designers only, as are `CharDesc` and `CharGrade`.
  Util::String SpriteName;  ///< A definition of the character sprite list.
  Util::String CharDesc;
  Util::String CtrlClass;  ///< Empty: the controller that the creation request names.
  int CharGrade = 0;
  Util::String CharType;  ///< A colour variant: dir/frame.png is shown as dir/TYPE/frame_TYPE.png.
  float CharScale = 1;
  Util::String IconName;
  int BaseStatusChar = kNoKey;  ///< A character whose `Status` and `SkillIndexList` this one borrows.
  int SpellIndex = kNoSpell;    ///< Cast on the character when it is created.
  SmartPtr<DataStatus> Status;  ///< Always present in a row that was read from the table's file.
  int GiveBone = 0;             ///< Dropped by digits: the ones are bones, the tens silver ones, the rest gold ones.
  int GiveExp = 0;
  Util::Array<int> SkillIndexList;  ///< Skill keys by position; `kNoKey` leaves a slot empty.
};

/// Every fighter, by character key.
class qvDataCharacterList : public KeyedTable<int, qvDataCharacter> {
  PUMO_CLASS(qvDataCharacterList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_char.xml";
  static void DefineProperties(Property::PropertyData& table);
};
