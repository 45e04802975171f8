/*
 * Describes items and item sets to the table reader, and works out from an item's type and rarity
 * its equipment slot, its currency and the pictures behind it. Picture names are put together from
 * two arrays of words indexed by enum value, so the order of the words must follow `Rarity` and
 * `ItemType`. Item sets arrive as comma lists and have no `itemKeys` until `SplitLists` has run.
 */
#include "qv_code/qv_game/data/item_tables.h"

#include <iterator>

#include "framework/io/fixed_file.h"
#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

namespace {

// The words are parts of picture file names, so changing one also changes which files are asked
// for.
constexpr const char* kRarityNames[] = {"common", "uncommon", "rare", "unique"};
// Indexed by item type, whose first values double as slot numbers. A slot count above four would
// leave null pointers at the end.
constexpr const char* kEquipmentNames[kEquipmentSlotCount] = {"glove", "cloth", "shoe", "acc"};

// By rarity, and by the kind of equipment. The widgets add the extension where they load them.
constexpr const char* kIconBackground = "common_item/bg_icon_%s_%s";
constexpr const char* kCardBackground = "common_item/bg_card_%s_%s";
// With the rarity words as its part, this stands for four files, from case_card_common.png to
// case_card_unique.png.
const IO::FixedFile kCardFrames{IO::FixedFile::Picture, "common_item/case_card_%s.png", {kRarityNames}};

constexpr Property::Range kRarity = Property::Between(static_cast<int>(Rarity::None), static_cast<int>(Rarity::Unique),
                                                      "a rarity from 0 common to 3 unique, or -1 for none");
constexpr Property::Range kItemType =
    Property::Between(static_cast<int>(ItemType::Glove), static_cast<int>(ItemType::GoldBone), "a type of item");

/// Empty for a value without a name.
template <class Enum, size_t Count>
const char* NameOf(Enum value, const char* const (&names)[Count]) {
  // The unsigned cast lets one comparison refuse both ends: -1 becomes a huge number and gives "",
  // as 4 does among four names, while 2 gives the third name.
  const auto index = static_cast<unsigned>(value);
  return index < Count ? names[index] : "";
}

}  // namespace

PUMO_REGISTER_PERSISTENT(qvDataItem);

void qvDataItem::DefineProperties(Property::PropertyData& table) {
  table.Add("ItemName", &qvDataItem::ItemName, FieldKind::kCaption);
  table.Add("ItemDesc", &qvDataItem::ItemDesc, FieldKind::kDesignersNote);
  // The name is the column's key in the data, so its spelling here and there must change together.
  table.Add("Rairity", &qvDataItem::Rairity, kRarity);
  table.Add("Icon", &qvDataItem::Icon, FieldKind::kPictureOrNone);
  table.Add("ItemType", &qvDataItem::ItemType, kItemType);
  table.Add("ItemCount", &qvDataItem::ItemCount, Property::AtLeast(0));
  table.Add("RequiredLevel", &qvDataItem::RequiredLevel, FieldKind::kPlayerLevel);
  table.Add("BuyPrice", &qvDataItem::BuyPrice, Property::AtLeast(0));
  table.Add("SellPrice", &qvDataItem::SellPrice, Property::AtLeast(0));
  table.Add("Durability", &qvDataItem::Durability, Property::AtLeast(0));
  table.Add("SpellIndex", &qvDataItem::SpellIndex, FieldKind::kSpellOrNone);
}

// An equipment type is its own slot number, so type 0 gives slot 0. Other types give
// `kNoEquipmentSlot`.
int qvDataItem::GetInvenItemType() const {
  const int slot = static_cast<int>(ItemType);
  return slot >= 0 && slot < kEquipmentSlotCount ? slot : kNoEquipmentSlot;
}

AssetType qvDataItem::GetCurrency() const {
  // Inside the class the field `ItemType` hides the enum of that name, hence the leading `::` in
  // the cases. The three kinds of bone share one currency, and equipment has none.
  switch (ItemType) {
    case ::ItemType::Bone:
    case ::ItemType::SilverBone:
    case ::ItemType::GoldBone: return AssetType::Bone;
    case ::ItemType::Ruby: return AssetType::Ruby;
    case ::ItemType::SilverToken: return AssetType::SilverToken;
    case ::ItemType::Potion: return AssetType::Potion;
    case ::ItemType::GoldToken: return AssetType::GoldToken;
    default: return AssetType::None;
  }
}

Util::String qvDataItem::GetRairiyName(Rarity rarity) { return NameOf(rarity, kRarityNames); }

Util::String qvDataItem::GetTypeName(::ItemType type) { return NameOf(type, kEquipmentNames); }

// Rarity 2 with a shoe gives "common_item/bg_icon_rare_shoe". A type that is not equipment leaves
// its part empty, as in "common_item/bg_icon_rare_".
Util::String qvDataItem::GetIconBGFileName(Rarity rarity, ::ItemType type) {
  return Util::String::StaticFormat(kIconBackground, NameOf(rarity, kRarityNames), NameOf(type, kEquipmentNames));
}

Util::String qvDataItem::GetCardBGFileName(Rarity rarity, ::ItemType type) {
  return Util::String::StaticFormat(kCardBackground, NameOf(rarity, kRarityNames), NameOf(type, kEquipmentNames));
}

// Lists what `name` returns for each pair of rarity and slot. Passing `GetIconBGFileName` or
// `GetCardBGFileName` keeps the list in step with the names used for single items.
std::vector<std::string> qvDataItem::EquipmentBackgrounds(Util::String (*name)(Rarity, ::ItemType)) {
  std::vector<std::string> names;
  for (int rarity = 0; rarity < static_cast<int>(std::size(kRarityNames)); ++rarity) {
    // The slot runs fastest: common glove, common cloth and so on, up to unique acc. Each name is
    // copied into a `std::string`, as the returned text lasts only to the end of the statement.
    for (int slot = 0; slot < kEquipmentSlotCount; ++slot)
      names.emplace_back(name(Rarity{rarity}, ::ItemType{slot}).AsCharPtr());
  }
  return names;
}

// Unlike the two backgrounds, this name already has its extension.
Util::String qvDataItem::GetCardFrameFileName(Rarity rarity) { return kCardFrames.Name(NameOf(rarity, kRarityNames)); }

PUMO_REGISTER_PERSISTENT(qvDataItemList);

void qvDataItemList::DefineProperties(Property::PropertyData& table) { table.Add("ItemList", &qvDataItemList::Rows); }

PUMO_REGISTER_PERSISTENT(qvDataItemSet);

void qvDataItemSet::DefineProperties(Property::PropertyData& table) {
  table.Add("SetList", &qvDataItemSet::SetList, FieldKind::kItem);
}

PUMO_REGISTER_PERSISTENT(qvDataItemSetList);

void qvDataItemSetList::DefineProperties(Property::PropertyData& table) { table.Add("List", &qvDataItemSetList::Rows); }

// Order and repeats are kept, so "4,4,9" gives {4, 4, 9}. Running it again replaces the arrays and
// does not add to them.
void qvDataItemSetList::SplitLists() {
  for (const auto& [key, row] : Rows) row->itemKeys = SplitNumbers(row->SetList);
}
