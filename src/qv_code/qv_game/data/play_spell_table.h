#pragma once

#include "action/data/action_ids.h"
#include "qv_code/qv_game/data/design_table.h"

/// An item that is bought before a stage and casts a spell on the hero when it is used there.
class qvDataPlaySpell : public Core::RefCount {
  PUMO_CLASS(qvDataPlaySpell, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  LocalizedText Title;
  Util::String IconName;
  LocalizedText Desc;     ///< The label on the stage-enter popup.
  int Price = 0;          ///< In bones.
  int ReleaseLevel = -1;  ///< The player level from which it can be chosen.
  int SpellIndex = kNoSpell;

  int key = kNoKey;  ///< Set by `qvDataPlaySpellList::CopyKeysToRows`.
};

/// The pre-stage items. The stage-enter popup offers the first few, in key order.
class qvDataPlaySpellList : public KeyedTable<int, qvDataPlaySpell> {
  PUMO_CLASS(qvDataPlaySpellList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_play_spell.xml";
  static void DefineProperties(Property::PropertyData& table);

  static constexpr int kOfferedCount = 3;

  /// Tells every row its key, once after loading.
  void CopyKeysToRows();
};
