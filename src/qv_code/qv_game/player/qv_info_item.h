#pragma once

#include "qv_code/qv_game/data/design_table.h"
#include "qv_code/qv_game/player/qv_info_object.h"

class qvDataItem;

/// In place of an item's `Uid`: none.
inline constexpr int kNoItem = -1;

/// A piece of equipment that the player owns.
class qvInfoItem : public Core::RefCount {
  PUMO_CLASS(qvInfoItem, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  /// The higher `SortKey` comes first.
  static bool Compare(const qvInfoItem* lhs, const qvInfoItem* rhs) { return lhs->SortKey > rhs->SortKey; }
  /// Null when the item table no longer has it.
  const qvDataItem* GetRow() const;

  int Uid = kNoItem;       ///< Tells it from the player's other items.
  int DataIndex = kNoKey;  ///< Its row's key.

  // Not saved.
  bool IsNewItem = false;
  int SortKey = 0;  ///< Filled by whoever sorts.
};

/// The inventory, by `Uid`.
class qvInfoItemList : public qvInfoObject {
  PUMO_CLASS(qvInfoItemList, qvInfoObject);

 public:
  static void DefineProperties(Property::PropertyData& table);

  qvInfoItem* Find(int uid) const { return FindRecord(ItemList, uid); }
  /// Whether an item carries the "new" mark.
  bool IsNew() const;

  Util::Map<int, SmartPtr<qvInfoItem>> ItemList;
};
