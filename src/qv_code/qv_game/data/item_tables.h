#pragma once

#include <string>
#include <vector>

#include "action/data/action_ids.h"
#include "action/data/asset_type.h"
#include "action/data/item_type.h"
#include "qv_code/qv_game/data/design_table.h"

enum class Rarity : int {
  None = -1,
  Common = 0,
  Uncommon = 1,
  Rare = 2,
  Unique = 3,
};

/// The hero wears one item of each of the first item types.
inline constexpr int kEquipmentSlotCount = 4;
inline constexpr int kNoEquipmentSlot = -1;

/// A piece of equipment, or an amount of a currency that is given as a reward.
class qvDataItem : public Core::RefCount {
  PUMO_CLASS(qvDataItem, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  /// The slot that the item is worn in, or `kNoEquipmentSlot`.
  int GetInvenItemType() const;
  /// The currency that the item stands for; `AssetType::None` for equipment and the clock.
  AssetType GetCurrency() const;

  // The names of values, and of pictures. A value without a name leaves its piece empty.
  static Util::String GetRairiyName(Rarity rarity);
  static Util::String GetTypeName(::ItemType type);
  static Util::String GetIconBGFileName(Rarity rarity, ::ItemType type);
  static Util::String GetCardBGFileName(Rarity rarity, ::ItemType type);
  static Util::String GetCardFrameFileName(Rarity rarity);
  /// Every name that `GetIconBGFileName` or `GetCardBGFileName` gives an item of a rarity and a slot.
  static std::vector<std::string> EquipmentBackgrounds(Util::String (*name)(Rarity, ::ItemType));

  LocalizedText ItemName;
  Util::String ItemDesc;  ///< For designers only, as are `BuyPrice` and `Durability`.
  Rarity Rairity = Rarity::None;
  Util::String Icon;
  ::ItemType ItemType = ::ItemType::None;
  int ItemCount = 1;  ///< The amount of a currency item.
  int RequiredLevel = -1;
  int BuyPrice = 0;
  int SellPrice = 0;  ///< In bones.
  int Durability = 0;
  int SpellIndex = kNoSpell;  ///< The spell whose stats the wearer gains.
};

/// Every item. Saves keep the keys of those that the player owns.
class qvDataItemList : public KeyedTable<int, qvDataItem> {
  PUMO_CLASS(qvDataItemList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_item.xml";
  static void DefineProperties(Property::PropertyData& table);
};

/// A pool of items that a reward is drawn from.
class qvDataItemSet : public Core::RefCount {
  PUMO_CLASS(qvDataItemSet, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  Util::String SetList;  ///< Item keys, with commas. A key listed twice is drawn twice as often.

  Util::Array<int> itemKeys;  ///< Filled by `qvDataItemSetList::SplitLists`.
};

/// The pools of the treasure boxes and of the token draw.
class qvDataItemSetList : public KeyedTable<int, qvDataItemSet> {
  PUMO_CLASS(qvDataItemSetList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_itemset.xml";
  static void DefineProperties(Property::PropertyData& table);

  /// Fills every row's `itemKeys`, once after loading.
  void SplitLists();
};
