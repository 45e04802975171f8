/*
 * Plays defence stages, where attackers come in waves through tagged gates and the player has a
 * companion to protect, and checks the verdict, the kills, the item paid and the list of
 * challenges. Play writes one yard with a gate at either side and the tables that go with it; a
 * test chooses the pattern of gates, the attackers and where the hero and the companion stand. The
 * stage is cleared once nobody is left to come or to beat, and it fails when either of the two
 * dies.
 */
#include "action/runtime/world/action_world.h"
#include "qv_code/qv_game/data/defence_tables.h"
#include "qv_code/qv_game/data/item_tables.h"
#include "qv_code/qv_game/gameplay/controllers/qv_cmp_ai_controller.h"
#include "qv_code/support/stage_fixture.h"

namespace {

using enum ChallengeState;

class Defence : public Testing::StageTest {
 protected:
  // The key matches the stage's StageData, and the step is the character. Rows with the same key
  // add up, so a stage can mix several kinds of attackers.
  static std::string Attackers(int defenceKey, int character, int count) {
    return "<List key='" + std::to_string(defenceKey) + "' step='" + std::to_string(character) +
           "'><qvDataDefence><SpawnCount value='" + std::to_string(count) + "'/></qvDataDefence></List>";
  }
  // The tag names the gate in the spawn pattern and also decides the facing: whoever comes through
  // "R" is flipped to face left, into the yard.
  static std::string Gate(const std::string& tag, int x) {
    return Object("spawn_point", "", x,
                  Property("spawn_tag", tag) + Property("flip_x", tag == "R" ? "true" : "false") +
                      Property("spawn_type", "0") + Property("respawn_time", "0") + Property("team", "2"));
  }

  /// Two waves, 8 seconds apart, on a clock of one second.
  void Play(const std::string& pattern, const std::string& attackers, int heroX = 700, int companionX = 800) {
    SupplyCast();
    SupplyMap("yard.tmx", 64,
              Hero(heroX) + Object("player_ai", kCompanion, companionX) + Gate("L", 400) + Gate("R", 1200));
    SupplyStage(RoleType::Defence, 1,
                R"(<MapList value_0="yard.tmx"/> <StageData value="0"/> <StrRewardList value_0="60,61"/>)");
    SupplyTable<qvDataItemList>(R"(<ItemList key="60"><qvDataItem><ItemCount value="15"/></qvDataItem></ItemList>)");
    // The row with key 1 sends nobody into this stage, whose StageData is 0. It gives the player's
    // record a second challenge, which starts locked and opens when the first is cleared.
    SupplyTable<qvDataDefenceList>(attackers + Attackers(1, kDummy, 1));
    SupplyTable<qvDataDefenceStageList>(
        "<List key='0'><qvDataDefenceStage><play_wave value='2'/> <spawn_interval value='8'/> <spawn_pattern value='" +
        pattern + "'/></qvDataDefenceStage></List>");
    Begin();
  }

  std::vector<int> CountsShown() const {
    std::vector<int> counts;
    for (const auto& notice : m_notices) counts.push_back(notice.count);
    return counts;
  }
  static const Util::Array<ChallengeState>& Challenges() { return PlayerRecord().Worlds->ChallengeList; }

 private:
  // Hooked up when the fixture is built, before a stage can begin, so that the first count is not
  // missed.
  const std::vector<ActionGame::NotifyRoleEvent>& m_notices = HearAtScene<ActionGame::NotifyRoleEvent>();
};

TEST_F(Defence, BeatingEveryWaveEarnsTheItemAndOpensTheNextChallenge) {
  Play("R,L", Attackers(0, kDummy, 4));
  ASSERT_TRUE(StepUntil([] { return !Enemies().empty(); }));
  Step(10);
  ASSERT_EQ(Enemies().size(), 1u) << "they come one at a time";
  EXPECT_NEAR(XOf(Enemies()[0]), 1200, 141);
  EXPECT_TRUE(Enemies()[0]->GetState().flipX);

  // The pattern is "R,L", so a newcomer near the left gate at 400 belongs to the second wave.
  ASSERT_TRUE(FightUntil([] { return !Enemies().empty() && XOf(Enemies().back()) < 400 + 141; }));
  EXPECT_NEAR(Levels().GetRemainingTime(), 1 - 8, 0.05f) << "the second wave is on time, and the clock ends nothing";
  EXPECT_FALSE(Enemies().back()->GetState().flipX);
  ASSERT_TRUE(FightToVerdict());
  EXPECT_EQ(Verdict(), RoleState::ClearedByKills);
  // SpawnCount 4 is the total for both waves, not for one: the count shown starts at 4 and falls
  // to 0, and four kills are scored.
  EXPECT_EQ(CountsShown(), (std::vector{4, 3, 2, 1, 0}));
  EXPECT_TRUE(ObjectsOf(ObjectKind::Item).empty());
  Levels().GameStop();

  EXPECT_TRUE(StageResult().IsClear);
  EXPECT_EQ(StageResult().RewardItem, 60);
  EXPECT_EQ(StageResult().RewardCount, 15);
  EXPECT_EQ(PlayerRecord().Exp, 0);
  EXPECT_EQ(ProgressOf(AchievementType::Kills), 4);
  EXPECT_EQ(ProgressOf(AchievementType::ChallengesCleared), 1);
  EXPECT_EQ(Errors(), "");
  Launch();
  // The game is launched afresh and loads its data, so the list compared here is the saved one and
  // not what was left in memory.
  ASSERT_TRUE(Account().LoadAllData());
  EXPECT_EQ(Challenges(), (Util::Array<ChallengeState>{Cleared, Open}));
}

TEST_F(Defence, AnAttackerGoesForTheCompanionThoughTheHeroIsNearer) {
  // The hero stands behind the gate and in sight of it, while the companion is out of sight.
  Play("R", Attackers(0, kScrapper, 2), 1450, 200);
  ASSERT_TRUE(StepUntil([] { return !Enemies().empty(); }));
  const Game::GameObject* attacker = Enemies()[0];
  EXPECT_EQ(attacker->FindGameComponent<qvCmpAIController>()->GetMemory().targetId, Levels().GetCompanionId());
  EXPECT_TRUE(StepUntil([&] { return XOf(attacker) < 400; }));
}

TEST_F(Defence, TheCompanionsDeathFailsTheStageAndPaysNothing) {
  // With the hero at 2000, the companion at 800 faces the brutes from the left gate alone. That
  // the hero still has an id afterwards shows whose death decided the stage.
  Play("L", Attackers(0, kBrute, 2), 2000);
  ASSERT_TRUE(AwaitVerdict());
  EXPECT_EQ(Verdict(), RoleState::Failed);
  EXPECT_NE(Levels().GetPlayerId(), kNoObjectId);
  Levels().GameStop();
  EXPECT_FALSE(StageResult().IsClear);
  EXPECT_EQ(StageResult().RewardCount, 0);
  EXPECT_EQ(Challenges(), (Util::Array<ChallengeState>{Open, Locked}));
}

TEST_F(Defence, SoDoesTheHeros) {
  Play("L", Attackers(0, kPost, 2));
  Step();
  Kill(ActionWorld::FindObject(Levels().GetPlayerId()));
  Step(2);
  EXPECT_EQ(Verdict(), RoleState::Failed);
}

TEST_F(Defence, AttackersThatCannotComeAreNotWaitedFor) {
  // Four attackers are listed but one can arrive: the unknown character cannot be made, and there
  // is no gate called "sky". The others must be taken off the count, or it would not reach 0 and
  // the stage would not end.
  Play("R,sky", Attackers(0, kDummy, 2) + Attackers(0, kUnknown, 2));
  ASSERT_TRUE(FightToVerdict());
  EXPECT_EQ(Verdict(), RoleState::ClearedByKills);
  EXPECT_EQ(ProgressOf(AchievementType::Kills), 1);
  EXPECT_EQ(CountsShown().back(), 0);
  EXPECT_TRUE(log.contains("no spawn point \"sky\""));
}

TEST_F(Defence, AnEmptyPatternIsReported) {
  Play("", Attackers(0, kDummy, 2));
  Step();
  EXPECT_TRUE(Enemies().empty());
  EXPECT_TRUE(log.contains("empty spawn_pattern"));
}

}  // namespace
