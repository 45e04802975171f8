/*
 * Drives one player's record through the game's own managers and checks how experience, health,
 * potions, daily entries, achievements, items and balances change it. The fixture writes small
 * tables before it launches, because the expected numbers are worked out from their rows. The
 * tests then alter the record directly or through GameInfo, and some relaunch under a moved host
 * clock, so that what they read back has passed through the save.
 */
#include <gmock/gmock.h>

#include "action/data/data_spell.h"
#include "action/messages/hud_messages.h"
#include "action/messages/status_messages.h"
#include "platform/host/clock.h"
#include "qv_code/qv_game/data/all_tables.h"
#include "qv_code/support/game_fixture.h"

namespace {

using testing::ElementsAre;

constexpr int kGlove = 1;
constexpr int kBagOfBones = 2;
constexpr int kHealthSpell = 7;
constexpr int kSecondsPerDay = 24 * 60 * 60;

class PlayerRecordTest : public Testing::GameTest {
 protected:
  PlayerRecordTest() {
    // TotalExp is the experience at which a level ends: level 1 lasts to 99, and 100 begins the
    // next row. The key jumps from 2 to 22, so a level has to be taken from the row's key and not
    // from its position.
    SupplyTable<qvDataLevelList>(R"(
      <LevelList key="1"><qvDataLevel><TotalExp value="100"/></qvDataLevel></LevelList>
      <LevelList key="2"><qvDataLevel><TotalExp value="300"/><MaxHealth value="10"/></qvDataLevel></LevelList>
      <LevelList key="22"><qvDataLevel><TotalExp value="900"/><MaxHealth value="20"/></qvDataLevel></LevelList>)");
    SupplyTable<qvDataCharacterList>(R"(<CharList key="1"><qvDataCharacter>
      <Status><DataStatus><MaxHealth value="400"/></DataStatus></Status></qvDataCharacter></CharList>)");
    SupplyTable<qvDataItemList>(R"(
      <ItemList key="1"><qvDataItem><ItemType value="0"/><SpellIndex value="7"/></qvDataItem></ItemList>
      <ItemList key="2"><qvDataItem><ItemType value="4"/><ItemCount value="50"/></qvDataItem></ItemList>)");
    // CharType 0 fills PumoList and CharType 1 fills ZiziList, which gives the health test one
    // stat of each character.
    SupplyTable<qvDataStatList>(R"(
      <List key="5"><qvDataStat><CharType value="0"/><StatType value="0"/></qvDataStat></List>
      <List key="6"><qvDataStat><CharType value="1"/><StatType value="0"/></qvDataStat></List>)");
    std::string achievements;
    // Makes the rows 10 to 13 for the types 0 to 3, each with a first target of 2 and a second of
    // 10.
    for (const std::string type : {"0", "1", "2", "3"}) {
      achievements += "<List key='1" + type + "'><qvDataAchievement><CompleteType value='" + type +
                      "'/><CompleteArg value='2,10'/></qvDataAchievement></List>";
    }
    SupplyTable<qvDataAchievementList>(achievements);
    SupplyTable<qvDataStringTable>(R"(<List key="200"><qvDataString><Text value_0="Health"/></qvDataString></List>
                                      <List key="10000"><qvDataString><Text value_0="up"/></qvDataString></List>)");
    // The fraction in 25.9 shows where a sum is cut to a whole number. The rate counts in tenths
    // of a percent, so 150 reads as 15.0%.
    const auto spells = Parse<DataSpellList>(R"(<MapList key="7"><DataSpell>
      <Status><DataStatus><MaxHealth value="25.9"/></DataStatus></Status>
      <SkillStatus><SkillDataStatus><AttackSpeedRate value="150"/></SkillDataStatus></SkillStatus>
      </DataSpell></MapList>)");
    UtilManager::WriteBinToFile(assets.write("data_ntp/data_spell.bin", {}), spells);
    // The launch reads the tables, so it has to follow the writing of them all.
    LaunchAsNewPlayer();
  }

  // Moves the wall clock, backwards for a negative number, then launches and logs in again. The
  // tests call PlayerRecord() anew afterwards instead of holding a reference across the relaunch.
  void ComeBackAfter(int seconds) {
    Host::setWallClock(Host::wallClockSeconds() + seconds);
    Launch();
    Account().Login();
  }
};

TEST_F(PlayerRecordTest, TheLevelFollowsFromTheExperience) {
  // ExpInLevel is the experience less the TotalExp of the row before: 5000 - 300 = 4700, although
  // the last row ends at 900. A level's MaxHealth replaces that of the level before, so level 22
  // has 400 + 20 and not 400 + 10 + 20.
  const struct {
    int exp, level, expInLevel, health;
  } cases[] = {{0, 1, 0, 400}, {99, 1, 99, 400}, {100, 2, 0, 410}, {5000, 22, 4700, 420}};
  for (const auto& c : cases) {
    PlayerRecord().Exp = c.exp;
    PlayerRecord().CalcCurLevel();
    EXPECT_EQ(PlayerRecord().UserLevel, c.level);
    EXPECT_EQ(qvInfoUser::GetLevel(c.exp), c.level);
    EXPECT_EQ(PlayerRecord().ExpInLevel, c.expInLevel);
    EXPECT_EQ(PlayerRecord().MaxHP, c.health);
  }
}

TEST_F(PlayerRecordTest, ALevelUpRefillsPotionsIsSavedAndStopsAtTheCap) {
  const auto& notices = HearAtScene<ActionGame::UpdateLevel>();
  // Leaves the stock short, so that the full stock at the end can be put down to the level-up.
  PlayerRecord().UsePotion(4);
  GameInfo().AddExp(99);
  // 99 + 201 is exactly 300, which ends level 2 and reaches the cap. The 50 after it are dropped:
  // they send no notice, and the save still holds 300.
  GameInfo().AddExp(201);
  GameInfo().AddExp(50);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_FALSE(notices[0].levelUp);
  EXPECT_TRUE(notices[1].levelUp);
  EXPECT_EQ(notices[1].level, kMaxPlayerLevel);

  ComeBackAfter(0);
  EXPECT_EQ(PlayerRecord().Exp, 300);
  EXPECT_EQ(PlayerRecord().TotalPotion, kFullPotions);
}

TEST_F(PlayerRecordTest, OnlyWornItemsAndTheHerosOwnStatsAddToHisHealth) {
  qvInfoUser& record = PlayerRecord();
  GameInfo().AddItem(kGlove);
  // The glove is merely in the inventory and this stat belongs to the other character, so neither
  // adds to the 400.
  record.Stats->ZiziList[0]->CurSpellIndex = kHealthSpell;
  Account().SaveAllData();
  EXPECT_EQ(record.MaxHP, 400);

  record.EqusipedItem[0] = record.Items->ItemList.KeyAtIndex(0);
  record.Stats->PumoList[0]->CurSpellIndex = kHealthSpell;
  Account().SaveAllData();
  // 400 + 25.9 + 25.9 = 451.8, cut off once at the end. Cutting each bonus to 25 first would give
  // 450.
  EXPECT_EQ(record.MaxHP, 451);
  // The second line begins with a blank because the string table has no name for the attack speed.
  EXPECT_THAT(qvResourceManager::Instance()->GetSpellDesc(kHealthSpell), ElementsAre("Health 25 up", " 15.0% up"));
}

TEST_F(PlayerRecordTest, PotionsRechargeWhileTheGameIsClosed) {
  const struct {
    // A potion takes 900 seconds and arrives once they have been exceeded: at 900 the wait is 0
    // and the stock still 2, at 901 it is 3 with 899 to go. After 2000 seconds two have come and
    // 200 of the next 900 have passed, which leaves 700. Recharging stops at 5 and leaves a larger
    // stock alone, and a clock set back starts the full wait again.
    int stock, secondsAway, stockThen, secondsToNext;
  } cases[] = {{2, 900, 2, 0},  {2, 901, 3, 899}, {2, 2000, 4, 700},
               {4, 1000, 5, 0}, {7, 5000, 7, 0},  {1, -500, 1, 900}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondsAway);
    PlayerRecord().SetPotion(10);
    // Spending down from 10 reaches the wanted stock whatever the case before left behind.
    PlayerRecord().UsePotion(10 - c.stock);
    ComeBackAfter(c.secondsAway);
    EXPECT_EQ(PlayerRecord().TotalPotion, c.stockThen);
    EXPECT_EQ(PlayerRecord().PotionRemainSec, c.secondsToNext);
  }
}

TEST_F(PlayerRecordTest, OnlyRewardsTakePotionsBeyondAFullStock) {
  qvInfoUser& record = PlayerRecord();
  record.UsePotion(1);
  // With true the stock is capped: 4 + 3 gives 5. With false the 3 go on top, into PotionOverflow,
  // where MaxPotion leaves them.
  record.AddPotion(3, true);
  EXPECT_EQ(record.TotalPotion, 5);
  record.AddPotion(3, false);
  record.MaxPotion();
  EXPECT_EQ(record.PotionCount, 5);
  EXPECT_EQ(record.PotionOverflow, 3);
}

TEST_F(PlayerRecordTest, TheDailyEntriesComeBackOnANewDayOnly) {
  PlayerRecord().InfStamina = 1;
  Account().SyncAssets();
  ComeBackAfter(60);
  EXPECT_EQ(PlayerRecord().InfStamina, 1);
  // A whole day's seconds lead to a later date from whatever hour the clock stood at.
  ComeBackAfter(kSecondsPerDay);
  EXPECT_EQ(PlayerRecord().InfStamina, kDailyEntries);
}

TEST_F(PlayerRecordTest, AnAchievementAnnouncesItsTargetOnceAndCountsOn) {
  const auto& notices = HearAtScene<ActionGame::NotifyAchievement>();
  const qvDataAchievement* row = DesignTable<qvDataAchievementList>().Find(11);
  qvInfoAchievement& kills = *PlayerRecord().Achievements->Find(AchievementType::Kills);
  GameInfo().ProcessAchievement(AchievementType::Kills, 1);
  // Row 11 asks for 2 kills first, so one kill is half of it.
  EXPECT_EQ(kills.GetProgressRate(row), 0.5f);
  EXPECT_FALSE(PlayerRecord().Achievements->IsNew());

  GameInfo().ProcessAchievement(AchievementType::Kills, 1);
  GameInfo().ProcessAchievement(AchievementType::Kills, 1);
  GameInfo().ProcessAchievement(AchievementType::PlayerLevel, 5);
  // The second kill reaches the target and sends the notice. The third adds to the count without
  // another, hence 3/2.
  EXPECT_EQ(notices.size(), 1u);
  Util::String text;
  kills.GetProgressText(row, text);
  EXPECT_EQ(text, "3/2");

  // The row has targets for the levels 0 and 1, so at level 2 none is left to measure against and
  // the rate is 0.
  kills.CurLevel = 2;
  GameInfo().ProcessAchievement(AchievementType::Kills, 1);
  EXPECT_EQ(kills.GetProgressRate(row), 0);
}

TEST_F(PlayerRecordTest, AFullInventorySwallowsEvenBones) {
  GameInfo().AddItem(kBagOfBones);
  // The inventory holds 30, so the last of the 31 gloves is lost. The second bag then adds no
  // bones, and the 50 are those of the first.
  for (int i = 0; i < 31; ++i) GameInfo().AddItem(kGlove);
  GameInfo().AddItem(kBagOfBones);
  EXPECT_EQ(PlayerRecord().Items->ItemList.Size(), 30);
  EXPECT_EQ(PlayerRecord().Bone, 50);
}

TEST_F(PlayerRecordTest, BalancesNeitherOverflowNorGoBelowZero) {
  GameInfo().AddRuby(INT_MAX);
  // A plain int sum would overflow here, so the balance has to be capped at kMaxBalance.
  GameInfo().AddRuby(INT_MAX);
  EXPECT_EQ(PlayerRecord().Ruby, kMaxBalance);
  GameInfo().UseTotalBone(30);
  EXPECT_EQ(PlayerRecord().Bone, 0);
  EXPECT_TRUE(log.contains("UseTotalBone is small than zero"));
}

TEST_F(PlayerRecordTest, ACutOffTableIsReportedAndTheLaterOnesStillLoad) {
  const std::string file = "data_ntp/data_item.bin";
  // Keeps the first 20 bytes of the table, and the relaunch then has to read the damaged file.
  assets.write(file, assets.read(file).substr(0, 20));
  Launch();
  EXPECT_THAT(qvResourceManager::Instance()->GetUnreadableFiles(), testing::Contains(file));
  EXPECT_EQ(DesignTable<qvDataStatList>().Size(), 2);
}

}  // namespace
