/*
 * Checks how the player's items are sorted, filtered, drawn, worn and sold. The fixture supplies a
 * small item table and gives a new player one item per enum key, so a test can state its expected
 * grid as a list of keys. The order of the setup matters: the table comes before the launch, and
 * the items are in the player's record before the grid is told to collect them.
 */
#include <string>
#include <vector>

#include "qv_code/qv_game/rules/equipment.h"
#include "qv_code/qv_layer/common/table_views.h"
#include "qv_code/qv_layer/inventory/qv_item_icon_table_view.h"
#include "qv_code/support/game_fixture.h"

namespace {

// The player owns one of each, and an item's Uid is its key.
enum Item { kRareGlove5, kUncommonShoe12, kCommonShoe15, kUncommonGlove2, kBones, kUnknown };

class Inventory : public Testing::GameTest {
 protected:
  void SetUp() override {
    // kUnknown gets no row on purpose, so that the tests also cover an owned item whose DataIndex
    // leads to nothing.
    SupplyTable<qvDataItemList>(Row(kRareGlove5, ItemType::Glove, Rarity::Rare, 5) +
                                Row(kUncommonShoe12, ItemType::Shoe, Rarity::Uncommon, 12) +
                                Row(kCommonShoe15, ItemType::Shoe, Rarity::Common, 15) +
                                Row(kUncommonGlove2, ItemType::Glove, Rarity::Uncommon, 2) +
                                Row(kBones, ItemType::Bone, Rarity::Common, 1));
    LaunchAsNewPlayer();
    // The loop runs one key past the last row of the table, up to and including kUnknown.
    for (int key = 0; key <= kUnknown; ++key) {
      qvInfoItem& item = *PlayerRecord().Items->ItemList.Add(key, qvInfoItem::Create());
      // Uid and DataIndex share the key, which is why Shown() can report DataIndex and be compared
      // with Item values.
      item.Uid = item.DataIndex = key;
    }
    grid.InitItems();
  }

  static std::string Row(Item key, ItemType type, Rarity rarity, int level) {
    return Util::String::StaticFormat(R"(<ItemList key="%d"><qvDataItem><ItemType value="%d"/><Rairity value="%d"/>
        <RequiredLevel value="%d"/><SellPrice value="150"/></qvDataItem></ItemList>)",
                                      key, static_cast<int>(type), static_cast<int>(rarity), level)
        .Str();
  }
  static qvInfoItem& Owned(Item key) { return *PlayerRecord().Items->Find(key); }
  std::vector<int> Shown() const {
    std::vector<int> keys;
    for (const qvInfoItem* item : grid.GetShownItems()) keys.push_back(item->DataIndex);
    return keys;
  }

  qvItemIconTableView grid;
};

TEST_F(Inventory, SortsAllItsListsAndLeavesOutWhatCannotBeWorn) {
  grid.SortItem(ItemOrder::ByLevel);
  // Highest level first: 15, 12, 5, 2. The bones and the item without a row are missing.
  EXPECT_EQ(Shown(), (std::vector<int>{kCommonShoe15, kUncommonShoe12, kRareGlove5, kUncommonGlove2}));
  // Nothing is sorted again here: the one SortItem call must have ordered the shoe list too,
  // though it was not on show.
  grid.ShowList(static_cast<int>(ItemType::Shoe));
  EXPECT_EQ(Shown(), (std::vector<int>{kCommonShoe15, kUncommonShoe12}));

  // This time the sort happens while only shoes are shown, and the full list has to follow it.
  grid.SortItem(ItemOrder::ByGrade);
  grid.ShowList(qvItemIconTableView::kAllItems);
  // Rarity and level are weighed together. The common shoe of level 15 passes the uncommon glove
  // of level 2, but its lead of three levels does not lift it over the uncommon shoe of level 12.
  EXPECT_EQ(Shown(), (std::vector<int>{kRareGlove5, kUncommonShoe12, kCommonShoe15, kUncommonGlove2}))
      << "thirteen levels outweigh a step of rarity";
}

TEST_F(Inventory, ACellWithoutItsLayoutStaysEmpty) {
  Owned(kRareGlove5).IsNewItem = true;
  MultiColumnTableView* table = MultiColumnTableView::create(&grid, {450, 450});
  table->reloadData();
  ASSERT_NE(table->cellAtIndex(0), nullptr);
  EXPECT_TRUE(table->cellAtIndex(0)->getChildren().empty());
  // An item that was never drawn must keep its mark as new, or the player would miss it.
  EXPECT_TRUE(Owned(kRareGlove5).IsNewItem);
}

TEST_F(Inventory, AnItemIsWornFromItsOwnLevelOn) {
  PlayerRecord().UserLevel = 4;
  EXPECT_EQ(WearItem(Owned(kRareGlove5)), Wearing::LevelTooLow);
  PlayerRecord().UserLevel = 5;
  EXPECT_EQ(WearItem(Owned(kRareGlove5)), Wearing::Done);
  EXPECT_EQ(WearItem(Owned(kBones)), Wearing::NoChange);
  EXPECT_EQ(WearItem(Owned(kUnknown)), Wearing::NoChange);
  // The unary plus turns the enumerator into an int, because std::array deduces a single element
  // type from its arguments.
  EXPECT_EQ(PlayerRecord().EqusipedItem, (std::array{+kRareGlove5, kNoItem, kNoItem, kNoItem}));
}

TEST_F(Inventory, OnlySpareEquipmentSellsAndOnlyOnce) {
  PlayerRecord().Bone = 1000;
  PlayerRecord().EqusipedItem[0] = kRareGlove5;
  // A worn glove, an item of a type that cannot be worn and an item without a row: none may bring
  // in the 150 that the rows offer.
  for (const Item key : {kRareGlove5, kBones, kUnknown}) SellItem(Owned(key));
  EXPECT_EQ(PlayerRecord().Bone, 1000);

  // The smart pointer keeps the item alive after the first sale drops it from the record, so the
  // second call still gets a valid reference. Only one price is paid: 1000 + 150 = 1150.
  const SmartPtr<qvInfoItem> spare = &Owned(kUncommonGlove2);
  SellItem(*spare);
  SellItem(*spare);
  EXPECT_EQ(PlayerRecord().Bone, 1150);
  EXPECT_EQ(PlayerRecord().Items->Find(kUncommonGlove2), nullptr);
}

}  // namespace
