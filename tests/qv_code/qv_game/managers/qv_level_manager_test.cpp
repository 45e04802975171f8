/*
 * Takes stages from table lookup through loading, play and take-down on a small flat map, and
 * checks what the level manager, camera and physics report on the way. The fixture supplies its
 * own map and stage table before it launches. One stage can be fought, one carries a mode without
 * a director, and one key is absent from the table.
 */
#include "action/messages/stage_messages.h"
#include "action/runtime/managers/physics_manager.h"
#include "qv_code/support/game_fixture.h"

namespace {

// World 1 with stage index 2 resolves to this key.
constexpr int kFight = 202;
constexpr int kUnknownMode = 7;
constexpr int kModeOfNoDirector = 9;
constexpr int kMissing = 8;
// 96 tiles of 32 make 3072, so the monster at 3000 stands near the far end.
constexpr float kMapWidth = 96 * 32;
// Must match LimitedTime in the table below.
constexpr float kTimeLimit = 5;

/// The packed characters on a flat map with the hero and, far off, one monster.
class LevelFlow : public Testing::GameTest {
 protected:
  LevelFlow() {
    UsePackedAssets();
    SupplyFlatMap("flat.tmx", kMapWidth / 32, R"(
      <object name="player" type="1" x="240" y="480" width="32" height="16"/>
      <object name="enemy" type="1011" x="3000" y="480" width="32" height="16"/>)");
    const SmartPtr<qvDataWorld> world = Parse<qvDataWorld>(R"(
      <StageList key="202"><qvDataStage>
        <RollType value="0"/> <LimitedTime value="5"/> <MapList value_0="flat.tmx"/>
      </qvDataStage></StageList>
      <StageList key="7"><qvDataStage/></StageList>)");
    // A mode that the table's reader refuses, as a packaged file from elsewhere may still hold.
    world->Find(kUnknownMode)->RollType = static_cast<RoleType>(kModeOfNoDirector);
    SupplyTable(*world);
    LaunchAsNewPlayer();
  }
};

TEST_F(LevelFlow, AStageKeyGoesBeforeTheSelection) {
  PlayerRecord().SelectWorldIndex = 1;
  PlayerRecord().SelectStageIndex = 2;
  EXPECT_EQ(Levels().GetStage(), Levels().GetWorld().Find(kFight));
  EXPECT_EQ(Levels().GetStage(1, 2), Levels().GetWorld().Find(kFight));

  // An explicit stage key wins in GetStage, while CalcStageIndex still works from the selected
  // world and stage.
  PlayerRecord().SelectStageId = kUnknownMode;
  EXPECT_EQ(Levels().GetStage(), Levels().GetWorld().Find(kUnknownMode));
  EXPECT_EQ(Levels().CalcStageIndex(), kFight);
}

TEST_F(LevelFlow, AStageIsWalledInAndTakenDownWithTheGameServer) {
  // The reference goes on filling, so it has to be taken before the stage is loaded.
  const auto& announcements = HearAtScene<ActionGame::NotifyLoadStage>();
  PlayerRecord().StageBone = 9;
  PlayStage(kFight);
  EXPECT_EQ(announcements.size(), 1u);
  EXPECT_EQ(PlayerRecord().StageBone, 0);
  EXPECT_EQ(Levels().GetRollType(), RoleType::AllKill);
  EXPECT_EQ(PhysicsManager::Instance()->GetBlockPosition(), kMapWidth);
  EXPECT_EQ(Levels().GetCamera()->GetMaxBlock(), kMapWidth);

  LeaveStage();
  EXPECT_FALSE(Levels().GetMap() || Levels().GetCamera() || PhysicsManager::Instance()->GetWorld());
  EXPECT_EQ(Levels().GetRollType(), RoleType::AllKill) << "the result screens still ask";
}

TEST_F(LevelFlow, TheClockRunsOnlyWhileTheFightIsOnAndUndecided) {
  PlayStage(kFight);
  StepSeconds(1);
  const float remaining = Levels().GetRemainingTime();
  EXPECT_NEAR(remaining, kTimeLimit - 1, 0.05);

  // Neither the paused second nor the stopped one may be taken from the roughly 4 that remain.
  GameFeature().Pause(true);
  StepSeconds(1);
  GameFeature().Pause(false);
  Levels().StageStop();
  const float viewOfHero = Levels().GetCamera()->GetPos().x;
  // The camera is thrown off the hero; within a second it must be back near its old view.
  Levels().GetCamera()->SetPos({2000, 0, 0});
  Levels().GetCamera()->SetTarget(Math::float3(2000, 0, 0));
  StepSeconds(1);
  EXPECT_EQ(Levels().GetRemainingTime(), remaining);
  EXPECT_NEAR(Levels().GetCamera()->GetPos().x, viewOfHero, 100) << "the camera goes on following";

  Levels().StagePlay();
  // Ten seconds against about four left: the fight fails, and the clock stops at 0 instead of
  // running on to -6.
  StepSeconds(2 * kTimeLimit);
  EXPECT_EQ(Levels().GetRoleDirector()->GetRoleState(), RoleState::Failed);
  EXPECT_NEAR(Levels().GetRemainingTime(), 0, 0.05);
}

TEST_F(LevelFlow, AStageThatCannotBePlayedLeavesNothingOfTheOneBefore) {
  for (const auto& [key, report] : {std::pair(kMissing, "no stage 8"), std::pair(kUnknownMode, "unknown mode 9")}) {
    // A playable stage goes first, so a director left over from it would show after the failed
    // load.
    PlayStage(kFight);
    LeaveStage();
    PlayerRecord().SelectStageId = key;
    EXPECT_FALSE(Levels().LoadStage());
    EXPECT_TRUE(log.contains(report));
    EXPECT_FALSE(Levels().GetRoleDirector());

    // A scene that carries on regardless comes to no harm.
    Game::GameServer::Instance()->Start();
    Levels().StartStage();
    Levels().StagePlay();
    Levels().BossPlay();
    Levels().NextStage();
    Step();
    Levels().GameStop();
    EXPECT_FALSE(Levels().IsRunning() || Levels().HaveBoss() || Levels().IsClearStage());
    EXPECT_TRUE(ObjectsOf(ObjectKind::Character).empty());
  }
}

}  // namespace
