/*
 * Checks that experience raises the player's level, that each level's rewards are paid when it is
 * reached, and that both survive a restart. The constructor supplies a small level table and
 * starts a new player; the tests add experience, compare the balances, and use Reopen to read back
 * the saved record.
 */
#include <ostream>
#include <vector>

#include "platform/host/files.h"
#include "qv_code/qv_game/data/level_table.h"
#include "qv_code/support/game_fixture.h"

namespace {

class LevelUp : public Testing::GameTest {
 protected:
  LevelUp() {
    // TotalExp is the total at which a level is left, so 100 gives level 2, 300 level 3 and 600
    // level 4. The rewards belong to the level reached. Type 0 pays bones, 1 rubies and 2 silver
    // tokens.
    SupplyTable<qvDataLevelList>(R"(
      <LevelList key="1"><qvDataLevel><TotalExp value="100"/></qvDataLevel></LevelList>
      <LevelList key="2"><qvDataLevel><TotalExp value="300"/>
        <RewardType0 value="0"/><RewardValue0 value="50"/><RewardType1 value="4"/><RewardValue1 value="13"/>
      </qvDataLevel></LevelList>
      <LevelList key="3"><qvDataLevel><TotalExp value="600"/>
        <RewardType0 value="0"/><RewardValue0 value="75"/><RewardType1 value="2"/><RewardValue1 value="1"/>
      </qvDataLevel></LevelList>
      <LevelList key="4"><qvDataLevel><TotalExp value="1000"/>
        <RewardType0 value="1"/><RewardValue0 value="4"/><RewardType2 value="3"/>
      </qvDataLevel></LevelList>)");
    LaunchAsNewPlayer();
  }

  /// The game closes, as it may on the result screen, and opens again.
  void Reopen() {
    Launch();
    Account().Login();
  }

  struct Balances {
    int bones, rubies, tokens;
    bool operator==(const Balances&) const = default;
    // Lets a failed comparison print the amounts in words.
    friend std::ostream& operator<<(std::ostream& out, const Balances& b) {
      return out << b.bones << " bones, " << b.rubies << " rubies, " << b.tokens << " tokens";
    }
  };
  static Balances Owned() { return {PlayerRecord().Bone, PlayerRecord().Ruby, PlayerRecord().SilverToken}; }
};

TEST_F(LevelUp, EachLevelPaysItsRewardsAsItIsReachedAndTheyAreSavedWithIt) {
  // The balances add up over the levels passed: level 3 has paid 50 + 75 = 125 bones.
  const struct {
    const char* what;
    std::vector<int> gains;
    int level;
    Balances paid;
  } cases[] = {
      {"short of a level", {99}, 1, {0, 0, 0}},
      {"one level", {100}, 2, {50, 0, 0}},
      {"two levels, one by one", {150, 100, 50}, 3, {125, 0, 1}},
      {"two levels in one gain", {300}, 3, {125, 0, 1}},
      {"three levels in one gain", {40, 560}, 4, {125, 4, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the next case would load the level of the last one.
    ASSERT_TRUE(Host::removeFile(writable.path(qvNetManager::kSaveFileName)));
    LaunchAsNewPlayer();
    for (const int gain : c.gains) GameInfo().AddExp(gain);
    EXPECT_EQ(PlayerRecord().UserLevel, c.level);
    EXPECT_EQ(Owned(), c.paid);
    EXPECT_EQ(PlayerRecord().IsLevelUp, c.level > 1);

    // Nothing is saved explicitly here, so AddExp itself must have done it.
    Reopen();
    EXPECT_EQ(PlayerRecord().UserLevel, c.level);
    EXPECT_EQ(Owned(), c.paid);
  }
}

TEST_F(LevelUp, ARecordThatHasALevelButNotItsRewardsLoadsAsItIsAndIsPaidOnlyForTheNextLevel) {
  // The file has no word of a level-up that was still to be shown, so one saved before its rewards were paid on the
  // stage list is the same as one saved after, and nothing can be owed on it.
  PlayerRecord().Exp = 150;
  // Exp was set directly, not through AddExp, so nothing was paid. 150 lies between 100 and 300
  // and loads as level 2.
  PlayerRecord().Bone = 134;
  ASSERT_TRUE(Account().SaveAllData());

  Reopen();
  EXPECT_EQ(PlayerRecord().UserLevel, 2);
  EXPECT_FALSE(PlayerRecord().IsLevelUp);
  EXPECT_EQ(Owned(), (Balances{134, 0, 0}));

  // 150 + 100 = 250 is still short of 300; the next 50 reach it and pay level 3 alone.
  GameInfo().AddExp(100);
  EXPECT_EQ(Owned(), (Balances{134, 0, 0}));
  GameInfo().AddExp(50);
  EXPECT_EQ(PlayerRecord().UserLevel, 3);
  EXPECT_EQ(Owned(), (Balances{134 + 75, 0, 1}));
}

}  // namespace
