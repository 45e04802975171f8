#pragma once

#include "action/data/action_ids.h"
#include "qv_code/qv_game/data/design_table.h"
#include "qv_code/qv_game/player/qv_info_object.h"

class DataStatus;

/// How far one stat of the hero or of his companion has been raised.
class qvInfoStat : public Core::RefCount {
  PUMO_CLASS(qvInfoStat, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  int DataIndex = kNoKey;        ///< Its row's key.
  int CurStep = 0;               ///< How many steps are bought.
  int CurSpellIndex = kNoSpell;  ///< The spell whose stats the last of them grants.
};

/// The raised stats of both characters, each by its row's `StatType`.
class qvInfoStatList : public qvInfoObject {
  PUMO_CLASS(qvInfoStatList, qvInfoObject);

 public:
  using Tracks = Util::Map<int, SmartPtr<qvInfoStat>>;

  static void DefineProperties(Property::PropertyData& table);

  /// What the bought steps of one character add to its status.
  static DataStatus GetBonus(const Tracks& tracks);

  Tracks PumoList;
  Tracks ZiziList;  ///< The companion's.
};
