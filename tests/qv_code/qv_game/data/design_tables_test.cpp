/*
 * Checks the design tables without a running game: how they survive damaged binary files, how rows
 * are found, and how raw text columns become lists, keys and names. Most tests build a table in
 * memory, call the step that prepares it, such as CopyKeysToRows, InitStages or AttachRows, and
 * then query it. The damage test writes tables of one and two rows to bytes, changes the row count
 * or the length, and reads them back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "action/runtime/managers/resource_manager.h"
#include "framework/io/binary_reader.h"
#include "framework/io/binary_writer.h"
#include "framework/io/memory_stream.h"
#include "framework/property/property_util.h"
#include "qv_code/qv_game/data/all_tables.h"

namespace {

using Numbers = Util::Array<int>;
using Propoerty::PropertyUtil;

// Returns the new row inside the table, so that the caller can fill it in place.
template <class Table>
auto& AddRow(Table& table, typename Table::Key key) {
  return *table.Rows.Add(key, Table::Row::Create());
}

/// The binary form, without scrambling.
std::string PlainBytes(const Core::RefCount& table) {
  const auto stream = IO::MemoryStream::Create();
  IO::BinaryWriter writer(stream);
  EXPECT_TRUE(writer.Open() && PropertyUtil::WriteObjectToBin(&table, writer));
  // The stream is held separately from the writer, so its bytes can be read after the writer has
  // closed.
  writer.Close();
  return std::string(stream->GetBytes());
}

/// `addRows(table, n)` gives the table n rows.
template <class Table, class AddRows>
void ExpectTheWholeRowsToBeKept(AddRows addRows) {
  Table one;
  addRows(one, 1);
  const std::string oneRow = PlainBytes(one);
  Table two;
  addRows(two, 2);
  const std::string twoRows = PlainBytes(two);

  struct Case {
    int count;
    std::string_view bytes;
    int rowsKept;
    int cutOffAt;
  };
  const int end = static_cast<int>(oneRow.size());
  // A view into twoRows without its last byte, which leaves the second row incomplete.
  const std::string_view secondRowCut(twoRows.data(), twoRows.size() - 1);
  constexpr int kNotCut = IO::BinaryReader::kNotCutOff;
  // The count is the file's first four bytes; a cut in the middle of the second row is somewhere after the first.
  const Case cases[] = {
      {INT32_MAX, secondRowCut, 1, end}, {2, secondRowCut, 1, end},
      {1, secondRowCut, 1, kNotCut},     {0, secondRowCut, 0, kNotCut},
      {-1, secondRowCut, 0, kNotCut},    {INT32_MIN, secondRowCut, 0, kNotCut},
      {INT32_MAX, oneRow, 1, end},       {2, oneRow, 1, end},
      {1, oneRow, 1, kNotCut},
  };
  for (const auto& [count, bytes, kept, cutOffAt] : cases) {
    SCOPED_TRACE(testing::Message() << count << " in " << bytes.size() << " bytes");
    std::string damaged(bytes);
    // Replaces the count in a copy, since the cases share the original bytes.
    std::memcpy(damaged.data(), &count, sizeof count);
    const SmartPtr<Table> read = Table::Create();
    IO::BinaryReader reader(IO::MemoryStream::FromBytes(damaged));
    ASSERT_TRUE(reader.Open());
    // Reading reports failure exactly when the data ran out, yet the rows read before that stay in
    // the table.
    EXPECT_EQ(PropertyUtil::ReadObjectFromBin(read, reader), cutOffAt == kNotCut);
    EXPECT_EQ(read->Rows.Size(), kept);
    if (cutOffAt == kNotCut) {
      EXPECT_EQ(reader.GetCutOffAt(), kNotCut);
    } else {
      // Where inside the second row the reader stops depends on the table's fields, so the end of
      // the first row is just a lower bound.
      EXPECT_GE(reader.GetCutOffAt(), cutOffAt);
      // With the one-row bytes the data ends cleanly between two rows; with the other bytes it
      // ends inside a row.
      EXPECT_EQ(reader.EndedBetweenEntries(), bytes.size() == oneRow.size());
    }
  }
}

// The four tables differ in shape: whole-number keys, text keys, a plain list without keys, and
// rows that are tables themselves.
TEST(DesignTable, AFileThatEndsTooSoonKeepsTheWholeRowsBeforeTheEnd) {
  ExpectTheWholeRowsToBeKept<qvDataStatList>([](qvDataStatList& table, int rows) {
    for (int key = 1; key <= rows; ++key) AddRow(table, key).Icon = "stat.png";
  });
  ExpectTheWholeRowsToBeKept<qvDataFXList>([](qvDataFXList& table, int rows) {
    for (const char* key : {"bark", "mew"}) {
      // Stops adding once the table has enough rows, so one row means "bark" and two mean "bark"
      // and "mew".
      if (table.Size() < rows) AddRow(table, key);
    }
  });
  ExpectTheWholeRowsToBeKept<qvDataSkillLevelList>([](qvDataSkillLevelList& table, int rows) {
    for (int row = 0; row < rows; ++row) table.Rows.Append(qvDataSkillLevel::Create());
  });
  ExpectTheWholeRowsToBeKept<qvDataDefenceList>([](qvDataDefenceList& table, int rows) {
    // Each outer key holds an inner table with a single entry, so a cut can fall inside the inner
    // table.
    for (int key = 1; key <= rows; ++key) table.Rows.Add(key, {}).Add(1, qvDataDefence::Create());
  });
}

TEST(DesignTable, FindsRowsByKeyAndByPositionAndNothingElse) {
  qvDataProductList products;
  EXPECT_EQ(products.Find(10), nullptr);
  for (const int key : {30, 10, 20}) AddRow(products, key);
  // Copies the map's keys into the rows; the checks of the key field below depend on it.
  products.CopyKeysToRows();

  EXPECT_EQ(products.Find(20)->key, 20);
  // Positions follow the order of the keys, not of insertion: 10 comes first although 30 was added
  // first.
  EXPECT_EQ(products.RowAt(0)->key, 10);
  EXPECT_EQ(products.Find(15), nullptr);
  EXPECT_EQ(products.RowAt(-1), nullptr);
  EXPECT_EQ(products.RowAt(3), nullptr);
}

TEST(DesignTable, NumberListsDropEmptyPiecesAndReadWordsAsZero) {
  const std::pair<const char*, Numbers> cases[] = {
      {"3,,7", {3, 7}}, {",3,", {3}},         {"", {}},        {",", {}}, {" 4", {4}},
      {"4,x", {4, 0}},  {"12b,-5", {12, -5}}, {"2,2", {2, 2}},
  };
  for (const auto& [text, numbers] : cases) EXPECT_EQ(SplitNumbers(text), numbers) << text;
}

TEST(WorldTable, KeepsOneRewardGroupPerEntryEvenAnEmptyOne) {
  qvDataWorld world;
  qvDataStage& stage = AddRow(world, WorldStageKey(1, 2));
  stage.StrRewardList = {"", "5,6"};
  stage.StrRewardProb = "50,30";
  stage.StrRewardPuzzleIndex = "11";
  world.InitStages();

  EXPECT_EQ(world.Find(202), &stage);
  // The empty entry keeps its place as an empty group, so the two groups still line up with the
  // two weights, 50 and 30.
  EXPECT_EQ(stage.RewardGroups, (Util::Array<Numbers>{{}, {5, 6}}));
  EXPECT_EQ(stage.RewardWeights, (Numbers{50, 30}));
  EXPECT_EQ(stage.RewardPuzzles, Numbers{11});
  EXPECT_EQ(world.TileImages[2].Back(), "level/world_port/tile/4 copy.png");
}

TEST(WorldTable, OnlyABossIndexTagGivesABadge) {
  const std::pair<const char*, int> cases[] = {
      {"BossIndex=12", 12}, {"BossIndex=", kNoKey}, {"Boss=12", kNoKey}, {"3", kNoKey}};
  for (const auto& [tag, character] : cases) {
    qvDataStage stage;
    stage.StageData = tag;
    EXPECT_EQ(stage.GetBadgeCharacter(), character) << tag;
  }
}

TEST(SkillTables, RowsAttachToTheirSkillAndOrphansAreSkipped) {
  qvDataSkillList skills;
  const qvDataSkill& skill = AddRow(skills, 11);
  qvDataSkillLevelList levels;
  qvDataSkillPropertyList properties;
  // The rows come out of order, and one belongs to skill 99, which is not in the table.
  for (const auto& [owner, number] : {std::pair{11, 3}, {99, 4}, {11, 1}, {11, 2}}) {
    levels.Rows.Append(qvDataSkillLevel::Create());
    levels.Rows.Back()->BaseSkillKey = owner;
    levels.Rows.Back()->Level = number;
    properties.Rows.Append(qvDataSkillProperty::Create());
    properties.Rows.Back()->BaseSkillKey = owner;
    properties.Rows.Back()->PropName = "CoolTime";
    properties.Rows.Back()->PropValue = Util::String::FromInt(number);
  }
  skills.AttachRows(properties, levels);

  // Levels are sorted by their number, so level 1 is first although level 3 was attached first.
  EXPECT_EQ(skill.levels.KeyAtIndex(0), 1);
  EXPECT_EQ(skill.FindLevel(3), levels.Rows[0].Get());
  // Level 4 belonged to the skill that does not exist and must not turn up here.
  EXPECT_EQ(skill.FindLevel(4), nullptr);
  EXPECT_EQ(skill.properties.Size(), 3);
  // The skill's three rows have the same name and the values 3, 1 and 2 in that order; the last
  // one attached wins.
  EXPECT_EQ(skill.GetProperty("CoolTime"), "2");
}

TEST(LevelTable, TheBonusReplacesFiveStatsAndKeepsTheOthers) {
  qvDataLevel level;
  level.MaxHealth = 40;
  DataStatus status;
  status.AttackPower = 9;
  status.MoveSpeed = 2.5f;
  level.GetLevelStatus(&status);
  EXPECT_EQ(status.MaxHealth, 40);
  // The level's own attack power was not set, and its zero replaces the 9, while the move speed is
  // not among the replaced stats.
  EXPECT_EQ(status.AttackPower, 0);
  EXPECT_EQ(status.MoveSpeed, 2.5f);
}

TEST(ItemTable, OnlyEquipmentHasASlotAndPictureNames) {
  const std::pair<ItemType, int> slots[] = {
      {ItemType::Glove, 0}, {ItemType::Accessory, 3}, {ItemType::Bone, -1}, {ItemType::None, -1}};
  for (const auto& [type, slot] : slots) {
    qvDataItem item;
    item.ItemType = type;
    EXPECT_EQ(item.GetInvenItemType(), slot);
  }
  EXPECT_EQ(qvDataItem::GetIconBGFileName(Rarity::Rare, ItemType::Cloth), "common_item/bg_icon_rare_cloth");
  EXPECT_EQ(qvDataItem::GetCardBGFileName(Rarity::Common, ItemType::Accessory), "common_item/bg_card_common_acc");
  // Without a rarity and a clothing type both words are empty and just the underscores remain.
  EXPECT_EQ(qvDataItem::GetIconBGFileName(Rarity::None, ItemType::Potion), "common_item/bg_icon__");
  EXPECT_EQ(qvDataItem::GetRairiyName(Rarity{4}), "");
}

TEST(StringTable, AMissingLanguageShowsQuestionMarksAndAMissingKeyNothing) {
  qvDataStringTable texts;
  AddRow(texts, 50).Text = {"Start", "시작"};
  // The language is a static that other tests see too, so it is put back at the end.
  const auto before = ResourceManager::m_LangType;

  ResourceManager::m_LangType = 1;
  EXPECT_EQ(texts.GetStringByKey(TextId::StartStage), "시작");
  // The row has two texts, at 0 and 1, so language 2 has none.
  ResourceManager::m_LangType = 2;
  EXPECT_EQ(texts.GetStringByKey(TextId::StartStage), "???");
  EXPECT_EQ(texts.GetStringByKey(9999), "");
  ResourceManager::m_LangType = before;
}

}  // namespace
