/*
 * Checks that training takes bones when there is something to give for them, and otherwise leaves
 * the balance alone. Each test supplies tables with one thing to buy and several gaps, then
 * launches, and ends by comparing the bones with the price of the one purchase that went through.
 */
#include "qv_code/qv_game/rules/training.h"

#include "qv_code/qv_game/data/skill_tables.h"
#include "qv_code/qv_game/data/stat_table.h"
#include "qv_code/support/game_fixture.h"

namespace {

using TrainingRules = Testing::GameTest;

TEST_F(TrainingRules, AStepBeyondAStatsListsSpendsNothing) {
  SupplyTable<DataSpellList>(R"(<MapList key="7"><DataSpell/></MapList>)");
  // The stat has two costs but a single spell, so its second step has a price and nothing to
  // grant.
  SupplyTable<qvDataStatList>(R"(<List key="3"><qvDataStat>
      <CharType value="0"/> <StatType value="0"/> <SpellStep value_0="7"/> <CostStep value_0="40" value_1="50"/>
    </qvDataStat></List>)");
  LaunchAsNewPlayer();
  PlayerRecord().Bone = 100;
  qvInfoStat& stat = *PlayerRecord().Stats->PumoList.ValueAtIndex(0);

  EXPECT_EQ(RaiseStat(stat), Training::Done);
  // The 60 bones left would cover the 50, so the refusal comes from the missing spell.
  EXPECT_EQ(RaiseStat(stat), Training::NothingToBuy);
  EXPECT_EQ(stat.CurStep, 1);
  EXPECT_EQ(stat.CurSpellIndex, 7);

  stat.CurStep = 0;
  // No stat row has the key 99. Going back to step 0 rules out the end of the lists as the cause.
  stat.DataIndex = 99;
  EXPECT_EQ(RaiseStat(stat), Training::NothingToBuy);
  EXPECT_EQ(PlayerRecord().Bone, 60);
}

TEST_F(TrainingRules, NoSkillIsPaidForTwiceOrWithoutItsRows) {
  // Slot 2 belongs to the offer with the key 13. Slot 3 has an offer whose skill is not in the
  // table, slot 4 has no offer, and there is no slot 50.
  constexpr int kOnSale = 2, kWithoutSkillRow = 3, kWithoutOffer = 4, kNoSlot = 50;
  SupplyTable<qvDataSkillList>(R"(<SkillList key="13"><qvDataSkill/></SkillList>)");
  SupplyTable<qvDataSkillSlotList>(R"(
    <SkillSlotList key="13"><qvDataSkillSlot><SkillIndex value="13"/><SkillPrice value="30"/></qvDataSkillSlot></SkillSlotList>
    <SkillSlotList key="14"><qvDataSkillSlot><SkillIndex value="14"/><SkillPrice value="30"/></qvDataSkillSlot></SkillSlotList>)");
  LaunchAsNewPlayer();
  PlayerRecord().Bone = 100;

  EXPECT_EQ(LearnSkill(kOnSale), Training::Done);
  // The slot just learned is tried again as well, and it has no further step to raise. Only the
  // first 30 bones are gone at the end.
  for (const int slot : {kOnSale, kWithoutSkillRow, kWithoutOffer, kNoSlot}) {
    EXPECT_EQ(LearnSkill(slot), Training::NothingToBuy) << slot;
    EXPECT_EQ(RaiseSkill(slot), Training::NothingToBuy) << slot;
  }
  EXPECT_EQ(PlayerRecord().Bone, 70);
}

}  // namespace
