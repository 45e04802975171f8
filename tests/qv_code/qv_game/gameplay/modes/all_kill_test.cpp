/*
 * Plays stages that are won by beating the enemies, on small maps written in the tests, and checks
 * the verdict, the pay and the player's record. A test supplies cast, map and stage row, begins,
 * and steps or fights until there is a verdict; GameStop then settles the result that is read
 * afterwards. With a boss there are two phases: the enemies' defeat gives ClearedByKills, BossPlay
 * brings him on, and his defeat gives ClearedByTarget. Where the order of deaths within a frame
 * matters, Kill is used instead of a fight.
 */
#include <sstream>

#include "action/runtime/components/cmp_status.h"
#include "action/runtime/states/cmp_state_manager.h"
#include "action/runtime/world/action_world.h"
#include "qv_code/support/stage_fixture.h"

namespace {

class KillAll : public Testing::StageTest {
 protected:
  // The rank times pair with the bone bonuses: a clear within 30 seconds earns three stars and
  // 3000 bones, one between 30 and 60 earns two stars and 2000. Of the puzzle pieces 4 and 5, a
  // first clear pays out piece 4.
  void Supply(const std::string& objects, float timeLimit = 100) {
    SupplyCast();
    SupplyMap("lane.tmx", 64, objects);
    SupplyStage(RoleType::AllKill, timeLimit, R"(
      <MapList value_0="lane.tmx"/> <ClearTimeRank value_0="30" value_1="60"/> <ClearBonusExp value="200"/>
      <ClearBonusBone value_0="3000" value_1="2000" value_2="1000"/>
      <StrRewardPuzzleIndex value="4,5"/> <CutSceneIndex value="3"/>)");
  }
  void Play(const std::string& objects, float timeLimit = 100) {
    Supply(objects, timeLimit);
    Begin();
  }
  static Game::GameObject* Find(int uniqueId) { return ActionWorld::FindObject(uniqueId); }
};

TEST_F(KillAll, BeatingTheEnemiesAndThenTheBossPaysStarsBonesExperienceAndAPiece) {
  // Both lists are hooked up before Play, because the hero is announced while the stage begins.
  // They are references that go on filling, so the boss's notice can be read from the same list
  // later.
  const auto& bosses = HearAtScene<ActionGame::NotifyBoss>();
  const auto& heroes = HearAtScene<ActionGame::NotifySetPlayer>();
  Play(Hero(300) + Object("enemy", kDummy, 600) + Object("boss", kBoss, 1300));
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_EQ(heroes[0].uniqueId, Levels().GetPlayerId());

  ASSERT_TRUE(FightToVerdict());
  EXPECT_EQ(Verdict(), RoleState::ClearedByKills);
  // Bones count when they are picked up, so the drops of each phase are gathered before the test
  // moves on.
  ASSERT_TRUE(GatherItems());
  ASSERT_TRUE(Levels().HaveBoss());
  Levels().BossPlay();
  ASSERT_EQ(bosses.size(), 1u);
  EXPECT_EQ(bosses[0].bossId, kBoss);
  ASSERT_TRUE(FightUntil([] { return Enemies().empty(); }));
  // Checked at once after the last enemy is gone, before AwaitVerdict lets more time pass.
  EXPECT_FLOAT_EQ(GameClock().GetDeltaRate(), 0.2f) << "the final blow is slow";
  ASSERT_TRUE(AwaitVerdict());
  EXPECT_EQ(Verdict(), RoleState::ClearedByTarget);
  ASSERT_TRUE(GatherItems());
  Levels().GameStop();

  EXPECT_FLOAT_EQ(StageResult().ClearSec, 100 - Levels().GetRemainingTime());
  EXPECT_EQ(StageResult().Stars, 3);
  EXPECT_EQ(StageResult().CollectBone, 123 + 40);
  EXPECT_EQ(StageResult().RewardBone, 3000);
  // 123 bones from the dummy and 40 from the boss, plus the 3000 for three stars, make 3163. The
  // experience adds up in the same way: 7 and 50 for the two kills and 200 for the clear.
  EXPECT_EQ(PlayerRecord().Bone, 3163);
  EXPECT_EQ(PlayerRecord().Exp, 7 + 50 + 200);
  EXPECT_EQ(PlayerRecord().Puzzles, Util::Array<int>{4});
  EXPECT_EQ(PlayerRecord().RewardPuzzleIndex, 4);
  EXPECT_EQ(PlayerRecord().SelectStageId, kNoKey);
  EXPECT_EQ(GameInfo().CutSceneId, 3);
  EXPECT_EQ(ProgressOf(AchievementType::Stars), 3);
  EXPECT_EQ(ProgressOf(AchievementType::Kills), 2);
  EXPECT_EQ(Errors(), "");
}

TEST_F(KillAll, ASlowerClearEarnsFewerStarsAndAKnownPieceIsNotShownAgain) {
  Play(Hero(300) + Object("enemy", kDummy, 600));
  PlayerRecord().Puzzles = {4};
  // Standing idle for 30 seconds uses up the first rank time, and the short fight that follows
  // stays below 60.
  StepSeconds(30);
  ASSERT_TRUE(FightToVerdict());
  EXPECT_FALSE(Levels().HaveBoss());
  Levels().GameStop();
  EXPECT_EQ(StageResult().Stars, 2);
  EXPECT_EQ(StageResult().RewardBone, 2000);
  EXPECT_EQ(PlayerRecord().RewardPuzzleIndex, kNoKey);
}

TEST_F(KillAll, TheHerosDeathFailsTheStageAndLeavesHimOnlyWhatHePickedUp) {
  Play(Hero(300) + Object("enemy", kDummy, 500) + Object("enemy", kBrute, 1900));
  ASSERT_TRUE(FightUntil([] { return !ObjectsOf(ObjectKind::Item).empty(); }));
  ASSERT_TRUE(GatherItems());
  // The dummy's drops are already in hand when he walks up to the brute, so 123 bones and 7
  // experience are what must survive the defeat, without any clear bonus.
  ASSERT_TRUE(WalkTo(1450));
  ASSERT_TRUE(StepUntil([] { return PlayerRecord().HP <= 0; }, 30));
  EXPECT_FLOAT_EQ(GameClock().GetDeltaRate(), 0.3f);
  ASSERT_TRUE(AwaitVerdict());
  EXPECT_EQ(Verdict(), RoleState::Failed);
  EXPECT_EQ(Levels().GetPlayerId(), kNoObjectId);
  Levels().GameStop();

  EXPECT_EQ(PlayerRecord().Bone, 123);
  EXPECT_EQ(PlayerRecord().Exp, 7);
  EXPECT_EQ(StageResult().Stars, -1);
  EXPECT_TRUE(PlayerRecord().Puzzles.IsEmpty());
  EXPECT_EQ(GameInfo().CutSceneId, kNoKey);
}

TEST_F(KillAll, AKillUnderTheGameOverBannerDoesNotUndoATimeOut) {
  Play(Hero(300) + Object("enemy", kDummy, 600), 1);
  ASSERT_TRUE(AwaitVerdict());
  // The dummy dies after the verdict has been given. The extra step gives the stage a chance to
  // judge again, and the verdict must stand.
  ASSERT_TRUE(FightUntil([] { return Director().GetEnemiesAlive() == 0; }));
  Step();
  EXPECT_EQ(Verdict(), RoleState::Failed);
}

TEST_F(KillAll, ClearBeatsTimeOutAndDeathInOneFrame) {
  Play(Hero(300) + Object("enemy", kDummy, 900), 1);
  // The clock is below zero but the verdict is still open. Both kills are made before the next
  // step, so clear, death and time-out all meet in one frame.
  ASSERT_TRUE(StepUntil([] { return Levels().GetRemainingTime() < 0; }));
  ASSERT_EQ(Verdict(), RoleState::Playing);
  Kill(Enemies()[0]);
  Kill(Find(Levels().GetPlayerId()));
  Step();
  EXPECT_EQ(Levels().GetPlayerId(), kNoObjectId);
  EXPECT_EQ(Verdict(), RoleState::ClearedByKills);
}

TEST_F(KillAll, TheCompanionsDeathCountsAsNoEnemysAndNoBosses) {
  // The post and the boss stay alive in both rounds. If the companion were counted as one of them,
  // his death would bring a verdict, experience or a kill.
  for (const bool inBossPhase : {false, true}) {
    Play(Hero(300) + Object("player_ai", kCompanion, 400) + Object("enemy", kPost, 1500) + Object("boss", kBoss, 1800));
    if (inBossPhase) Levels().BossPlay();
    Step();
    Kill(Find(Levels().GetCompanionId()));
    StepSeconds(2);
    EXPECT_EQ(Find(Levels().GetCompanionId()), nullptr);
    EXPECT_EQ(Verdict(), RoleState::Playing);
    EXPECT_EQ(PlayerRecord().Exp, 0);
    EXPECT_EQ(ProgressOf(AchievementType::Kills), 0);
  }
}

TEST_F(KillAll, TheBossTakesHisMinionsWithHimAndEachDropsItsBonesOnce) {
  Play(Hero(100) + Object("boss", kBoss, 1000) + Object("boss_jako", kDummy, 1200) + Object("boss_jako", kPost, 1400) +
       Object("boss_jako", kPost, 1600) + Object("obstacle", "crates", 1900));
  Step();
  EXPECT_EQ(Verdict(), RoleState::ClearedByKills) << "there is nobody to begin with";
  Levels().BossPlay();
  StepSeconds(3);
  const std::vector<Game::GameObject*> gang = Enemies();
  ASSERT_EQ(gang.size(), 4u);
  // One minion dies alone, five frames early. Then the boss, who is gang[0], and gang[2] are
  // killed in one frame, which leaves gang[3] to be swept away with him. Four deaths drop 6 + 4 +
  // 2 + 2 = 14 items, yet three count as kills.
  Kill(gang[1]);
  Step(5);
  Kill(gang[0]);
  Kill(gang[2]);  // Its own death comes after the sweep, in the same frame.
  Step(2);

  EXPECT_EQ(Verdict(), RoleState::ClearedByTarget);
  EXPECT_EQ(ObjectsOf(ObjectKind::Character).size(), 2u) << "the hero, and the boss as he blinks away";
  EXPECT_EQ(ObjectsOf(ObjectKind::Item).size(), 6u + 4 + 2 + 2);
  EXPECT_EQ(ObjectsOf(ObjectKind::Obstacle).size(), 1u);
  EXPECT_EQ(ProgressOf(AchievementType::Kills), 3) << "not the one that was swept away";
}

TEST_F(KillAll, AnEnemysKeyComesFromItsTypeItsTileOrItsSpawnType) {
  const std::string fallback = Property("spawn_type", std::to_string(kDummy));
  Play(Hero(300) + "<object name='enemy' gid='2' x='800' y='496'/>" + Object("enemy", "-1", 900, fallback) +
       Object("enemy", "0", 1000, fallback) + Object("enemy", kUnknown, 1100) + Object("statue", kDummy, 1200) +
       Object("boss", "", 1300, Property("spawn_type", std::to_string(kBoss))));
  // Of the five objects placed ahead of the boss, two become enemies: one whose key comes from
  // tile 2, and one dummy. The boss himself does not come before BossPlay.
  ASSERT_EQ(Enemies().size(), 2u);
  EXPECT_EQ(KeyOf(Enemies()[0]), kPost);
  EXPECT_EQ(KeyOf(Enemies()[1]), kDummy);
  EXPECT_EQ(Director().GetEnemiesAlive(), 2);

  Levels().BossPlay();
  EXPECT_EQ(Enemies()[0]->FindGameComponent<CmpStatus>()->GetLevel(), 3);
  EXPECT_EQ(Find(Levels().GetBossId())->FindGameComponent<CmpStatus>()->GetLevel(), 1);
}

TEST_F(KillAll, TheHeroBringsHisBoughtSkillsAndTheCompanionHisTraining) {
  Supply(Hero(300) + Object("player_ai", kCompanion, 400));
  LaunchAsNewPlayer();
  // The record is filled in between the launch and PlayStage, because the hero and his companion
  // are fitted out from it when the stage is built.
  PlayerRecord().EqusipedSkillSlot = {0, 77, 2};
  PlayerRecord().Stats->ZiziList.Add(0, qvInfoStat::Create())->CurSpellIndex = 5;
  PlayStage(kStage);

  const auto* states = Find(Levels().GetPlayerId())->FindGameComponent<CmpStateManager>();
  EXPECT_NE(states->GetSkillInSlot(0), nullptr);
  EXPECT_EQ(states->GetSkillInSlot(1), nullptr) << "no such slot";
  EXPECT_EQ(states->GetSkillInSlot(2), nullptr) << "not bought";
  EXPECT_EQ(Find(Levels().GetCompanionId())->FindGameComponent<CmpStatus>()->GetCurStatus().AttackPower, 25);
}

TEST_F(KillAll, TheMapAnswersForItsTiles) {
  Play(Hero(300));
  const ActionMap& map = *Levels().GetMap();
  // 64 tiles of 32 units make 2048. Rows are counted from the top while heights grow upwards: row
  // 18 of a map 640 high reaches from 640 - 18 * 32 = 64 down to 32, and x = 100 falls into column
  // 3, from 96 to 128.
  EXPECT_EQ(map.GetSize(), Math::float2(2048, 640));
  EXPECT_EQ(map.GetTileCoordForPosition({100, 40, 10}), Math::float2(3, 18));
  EXPECT_EQ(map.GetTileRectFromTileCoords({3, 18}), Math::float4(96, 64, 128, 32));
  // A zero point stands for no floor. A start at height 110 finds one in spite of its depth of
  // 200, a start at height 200 finds none, and neither does one to the left of the map.
  EXPECT_EQ(map.FindFloor({100, 110, 200}), Math::float2(100, kFloor));
  EXPECT_EQ(map.FindFloor({100, 200, 0}), Math::float2());
  EXPECT_EQ(map.FindFloor({-100, 110, 0}), Math::float2());
}

TEST_F(KillAll, AMissingMapOrBonusIsReportedAndSkipped) {
  // The first round has no map list at all, the second names a map that was not supplied. Both
  // must run through to GameStop without a boss, a floor or any pay.
  for (const char* maps : {"", R"(<MapList value_0="lost.tmx"/>)"}) {
    SupplyStage(RoleType::AllKill, 100, maps);
    Begin();
    Step(2);
    EXPECT_FALSE(Levels().HaveBoss());
    EXPECT_EQ(Levels().GetMap()->FindFloor({100, 110, 0}), Math::float2());
    Levels().GameStop();
    EXPECT_EQ(PlayerRecord().Bone, 0);
    EXPECT_TRUE(log.contains("qvMap::LoadMap"));
  }
  EXPECT_TRUE(log.contains("lost.tmx"));
}

TEST_F(KillAll, TwoRunsWithOneSeedEndInTheSameState) {
  const auto run = [this](uint32_t seed) {
    options.seed = seed;
    Play(Hero(300) + Object("enemy", kScrapper, 700) + Object("enemy", kScrapper, 900) +
         Object("enemy", kScrapper, 1400));
    EXPECT_TRUE(FightToVerdict());
    std::ostringstream state;
    // Hexadecimal floats keep the exact value, so that rounding cannot hide a small difference
    // between two runs.
    state << std::hexfloat << Levels().GetRemainingTime() << ' ' << PlayerRecord().HP << ' '
          << PlayerRecord().StageBone;
    for (const ObjectKind kind : {ObjectKind::Character, ObjectKind::Item}) {
      for (const Game::GameObject* object : ObjectsOf(kind)) state << ' ' << XOf(object);
    }
    return state.str();
  };
  const std::string first = run(5);
  // Another seed is run in between, so the repeat of seed 5 also shows that nothing left over from
  // the previous run affects the outcome.
  EXPECT_NE(run(6), first);
  EXPECT_EQ(run(5), first);
}

}  // namespace
