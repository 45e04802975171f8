/*
 * Checks the challenge screen by writing a player record and then loading the scene, since the
 * screen is expected to show that list as soon as it opens. The tests tap the start button, change
 * the record or the defence table, and read back labels, sprites, stamina and the switch that lets
 * input through.
 */
#include "qv_code/qv_game/data/defence_tables.h"
#include "qv_code/qv_layer/challenge/qv_ccb_layer_challenge.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/support/layer_fixture.h"

namespace {

using enum ChallengeState;

class ChallengeScreen : public Testing::LayerTest<qvCCBLayerChallenge> {
 protected:
  void OpenWith(const Util::Array<ChallengeState>& challenges) {
    LaunchAsNewPlayer();
    PlayerRecord().Worlds->ChallengeList = challenges;
    PlayerRecord().InfStamina = kDailyEntries;
    Load("ccb_data/challenge.ccbi");
  }
};

TEST_F(ChallengeScreen, OpensOnTheOpenChallengeOrElseOnTheFirst) {
  // The first open entry is at index 2 and the label counts from one, so it reads 3.
  OpenWith({Cleared, Cleared, Open, Locked});
  EXPECT_EQ(TextOf("labelStage"), "3");
  OpenWith({Cleared, Cleared});
  EXPECT_EQ(TextOf("labelStage"), "1");
}

TEST_F(ChallengeScreen, SpendsNoEntryWhileNoChallengeIsSelected) {
  OpenWith({});
  Tap(CentreOf("btnStart"));
  EXPECT_EQ(PlayerRecord().InfStamina, kDailyEntries);
  EXPECT_TRUE(Events().isEnabled());
}

TEST_F(ChallengeScreen, TakesNoInputFromTheStartUntilItIsLeft) {
  OpenWith({Open});
  Tap(CentreOf("btnStart"));
  Tap(CentreOf("btnStart"));
  EXPECT_EQ(PlayerRecord().InfStamina, kDailyEntries - 1);
  EXPECT_EQ(PlayerRecord().SelectStageId, ChallengeStageKey(0));
  layer->OnSceneExit();
  EXPECT_TRUE(Events().isEnabled());
}

TEST_F(ChallengeScreen, ItsBarFollowsWhatIsBoughtInTheShop) {
  OpenWith({Open});
  PlayerRecord().Bone = 777;
  Screen::RefreshAssets();
  EXPECT_EQ(TextOf("numBone"), "777");
}

TEST_F(ChallengeScreen, ShowsTenEnemiesAtMostAndNoneThatIsUnknown) {
  std::string rows;
  // Twelve rows for challenge 0: 999 leaves slot 0 hidden, 1011 to 1024 fill slots 1 to 9, and the
  // last two get no slot.
  for (const int key : {999, 1011, 1012, 1013, 1014, 1015, 1021, 1022, 1023, 1024, 1025, 1031}) {
    rows += R"(<List key="0" step=")" + std::to_string(key) + R"("><qvDataDefence/></List>)";
  }
  SupplyTable<qvDataDefenceList>(rows);
  OpenWith({Open, Locked});
  EXPECT_FALSE(Shows("sprEnemy0"));
  EXPECT_TRUE(Shows("sprEnemy9"));
  layer->SetStageInfo(1);
  EXPECT_FALSE(Shows("sprEnemy1"));
}

}  // namespace
