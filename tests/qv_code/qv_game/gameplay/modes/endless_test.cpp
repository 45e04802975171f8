/*
 * Runs the endless mode, which joins map zones of equal width into one long lane, and checks its
 * pay, its distances and the way zones come and go. A zone goes through a fixed order: beat the
 * enemies, call BossPlay, beat the boss, then call NextStage and StagePlay for the next zone. As
 * the hero moves on, the zone behind him is dropped and walled off while later ones are loaded
 * ahead. A run ends by death, by time-out or in front of a missing map, and GameStop then pays one
 * token per beaten boss.
 */
#include "action/data/random_mt.h"
#include "action/messages/collision_messages.h"
#include "action/runtime/world/action_world.h"
#include "qv_code/qv_game/data/spawn_table.h"
#include "qv_code/qv_game/gameplay/modes/qv_map_infinite.h"
#include "qv_code/support/stage_fixture.h"

namespace {

// Zone n starts at n * kZone, counted from 0, so a boss placed at 3000 on the map stands at kZone
// + 3000 in the second zone.
constexpr float kZone = qvMapInfinite::GetMapZoneWidth();

class Endless : public Testing::StageTest {
 protected:
  static std::string Row(int key, int enemy, int count) {
    return "<SpawnList key='" + std::to_string(key) + "'><qvDataSpawn><SpawnIndex value_0='" + std::to_string(enemy) +
           "'/><SpawnCount value_0='" + std::to_string(count) + "'/><BossIndex value='" + std::to_string(kBoss) +
           "'/></qvDataSpawn></SpawnList>";
  }

  // The obstacle at 5600 is the barrier at the end of a zone, which goes when the boss is beaten.
  // The second map can be swapped for one that does not exist.
  void Supply(const std::string& rows, float timeLimit = 500, const std::string& secondMap = "zone.tmx") {
    SupplyCast();
    SupplyMap(
        "zone.tmx", 180,
        Hero(300) + Object("spawn_point", 0, 2000) + Object("spawn_boss", "", 3000) + Object("obstacle", "logs", 5600));
    SupplyStage(RoleType::Infinite, timeLimit,
                "<MapList value_0='zone.tmx' value_1='" + secondMap + "' value_2='zone.tmx'/>");
    SupplyTable<qvDataSpawnList>(rows);
  }
  static qvMapInfinite& Map() { return static_cast<qvMapInfinite&>(*Levels().GetMap()); }

  static void OpenNextZone() {
    Levels().NextStage();
    Levels().StagePlay();
  }
  /// Without the hero taking a step.
  void SkipZone() {
    Step();
    for (Game::GameObject* enemy : Enemies()) Kill(enemy);
    // A failed assertion in this helper leaves the helper alone, and the calling test carries on.
    ASSERT_TRUE(AwaitVerdict());
    Levels().BossPlay();
    StepSeconds(2);
    Kill(Enemies().at(0));
    ASSERT_TRUE(AwaitVerdict());
    OpenNextZone();
  }
  static void Place(Game::GameObject* character, float x) {
    ActionGame::SetPos move;
    move.pos = {x, kFloor, 16};
    character->SendMsg(move);
  }
  void PlaceHero(float x) {
    Place(ActionWorld::FindObject(Levels().GetPlayerId()), x);
    // The camera is moved along with the hero, so that the zone checks need not wait for it to
    // catch up.
    Levels().GetCamera()->SetPos({x, 320, 0});
    Step(3);
  }
};

TEST_F(Endless, ARunPaysATokenForEachBossAndRecordsItsFurthestPoint) {
  const auto& distances = HearAtScene<ActionGame::NotifyRoleEvent>();
  Supply(Row(0, kDummy, 2) + Row(1, kBrute, 1));
  Begin();
  for (int zone = 0; zone < 2; ++zone) {
    ASSERT_EQ(Enemies().size(), 2u);
    ASSERT_TRUE(FightToVerdict());
    ASSERT_EQ(Verdict(), RoleState::ClearedByKills);
    Levels().BossPlay();
    EXPECT_EQ(XOf(Enemies().at(0)), zone * kZone + 3000);
    EXPECT_EQ(ObjectsOf(ObjectKind::Obstacle).size(), 1u);
    ASSERT_TRUE(FightToVerdict());
    ASSERT_EQ(Verdict(), RoleState::ClearedByTarget);
    EXPECT_TRUE(ObjectsOf(ObjectKind::Obstacle).empty());
    const float timeBeforeClocks = Levels().GetRemainingTime();
    ASSERT_TRUE(GatherItems());
    // Three clocks add 12 seconds each, but never beyond the limit of 500: with 480 left he would
    // have 500, not 516.
    EXPECT_FLOAT_EQ(Levels().GetRemainingTime(), std::min(timeBeforeClocks + 3 * 12, 500.0f));
    OpenNextZone();
  }
  ASSERT_TRUE(WalkTo(XOf(Enemies().at(0)) - 300));
  ASSERT_TRUE(AwaitVerdict());
  ASSERT_EQ(Verdict(), RoleState::Failed) << "the third zone has a brute";
  Levels().GameStop();

  EXPECT_EQ(StageResult().RewardCount, 2);
  EXPECT_EQ(PlayerRecord().SilverToken, 2);
  EXPECT_GT(StageResult().Distance, 2 * kZone);
  EXPECT_EQ(StageResult().Distance, distances.back().distance);
  EXPECT_EQ(PlayerRecord().InfBestScore, StageResult().Distance);
  // Two dummies in each of two zones, at 7 apiece, make 28.
  EXPECT_EQ(PlayerRecord().Exp, 4 * 7) << "bosses give none";
  EXPECT_EQ(ProgressOf(AchievementType::Kills), 0);
  EXPECT_EQ(Errors(), "");
}

TEST_F(Endless, ATimeOutInTheFirstZonePaysNothingAndAStepBackCostsNoDistance) {
  Supply(Row(0, kDummy, 1), 5);
  Begin();
  PlayerRecord().InfBestScore = 4000;
  ASSERT_TRUE(WalkTo(1234));
  ASSERT_TRUE(WalkTo(800));
  ASSERT_TRUE(AwaitVerdict());
  EXPECT_EQ(Verdict(), RoleState::Failed);
  Levels().GameStop();
  // He starts at 300 and gets as far as about 1234, which makes 934. Measured from where he ends,
  // near 800, it would be about 500.
  EXPECT_NEAR(StageResult().Distance, 934, 25);
  EXPECT_EQ(StageResult().RewardCount, 0);
  EXPECT_EQ(PlayerRecord().SilverToken, 0);
  EXPECT_EQ(PlayerRecord().InfBestScore, 4000);
}

TEST_F(Endless, ADroppedZoneIsWalledOffAndNobodyIsLeftInIt) {
  Supply(Row(0, kPost, 1));
  Begin();
  for (int zone = 1; zone <= 2; ++zone) {
    SkipZone();
    const float wall = zone * kZone;
    Game::GameObject* straggler = Enemies().at(0);
    // Leaves one enemy of the new zone 2000 units behind the wall, in the zone that is about to be
    // dropped. He must be brought over to the near side and put on the floor.
    Place(straggler, wall - 2000);
    PlaceHero(wall + 1100);
    EXPECT_EQ(Map().GetCurrentMapUnitIndex(), zone - 1);
    // The switch falls between 1100 and 1200 units past the wall, so the two placements test both
    // sides of it.
    PlaceHero(wall + 1200);
    EXPECT_EQ(Map().GetCurrentMapUnitIndex(), zone);
    EXPECT_EQ(Map().GetTiledMap(zone - 1), nullptr);
    EXPECT_NE(Map().GetTiledMap(zone + 2), nullptr);
    EXPECT_EQ(Map().GetSizeX(), (zone + 2) * kZone);

    EXPECT_GT(XOf(straggler), wall);
    EXPECT_NEAR(straggler->GetState().position.y + straggler->GetState().position.z, kFloor, 2);
    EXPECT_FALSE(WalkTo(wall, 6));
    EXPECT_LT(HeroX(), wall + 50);
    EXPECT_NEAR(Levels().GetPlayerPosition().y + Levels().GetPlayerPosition().z, kFloor, 2);
    EXPECT_NEAR(Levels().GetCamera()->ScreenToWorld({}).x, wall, 1);
  }
}

TEST_F(Endless, AGroupStaysBetweenTheZonesStartAndItsBarrier) {
  Supply(Row(0, kPost, 20));
  for (const bool toTheRight : {false, true}) {
    LaunchAsNewPlayer();
    // Takes the lowest or the highest value for each random draw, so that the steps between the
    // enemies run one way. From the spawn point at 2000, twenty of them would leave the zone if
    // the group were not kept inside.
    RandomMT::SetDrawSource([=](int low, int high) { return toTheRight ? high : low; });
    PlayStage(kStage);
    // The normal draws are put back before the first ASSERT, which could otherwise leave the test
    // with the fixed source still set for those that follow.
    RandomMT::SetDrawSource({});
    ASSERT_EQ(Enemies().size(), 20u);
    EXPECT_EQ(XOf(Enemies()[1]), toTheRight ? 2600 : 1400) << "the steps add up";
    EXPECT_GT(XOf(Enemies().back()), 100);
    EXPECT_LT(XOf(Enemies().back()), 5500);
  }
}

TEST_F(Endless, TheLastRowServesAllLaterZones) {
  Supply(Row(0, kDummy, 1) + Row(1, kPost, 2));
  Begin();
  for (int zone = 1; zone <= 4; ++zone) {
    SkipZone();
    // The first row serves the first two zones, and the second row takes over from the third.
    // There is no third row, so the zones after that keep using the second.
    ASSERT_EQ(Enemies().size(), zone == 1 ? 1u : 2u) << zone;
    PlaceHero(zone * kZone + 1200);
  }
  EXPECT_EQ(Errors(), "");
}

TEST_F(Endless, AZoneHasItsFloorEvenWhenTheCameraLagsFarBehind) {
  Supply(Row(0, kPost, 1));
  Begin();
  // Neither the hero nor the camera is moved, so the map still counts zone 0 as current while
  // enemies already stand in the fourth.
  for (int zone = 0; zone < 3; ++zone) SkipZone();
  StepSeconds(1);
  EXPECT_EQ(Map().GetCurrentMapUnitIndex(), 0);
  const GameObjectState& enemy = Enemies().at(0)->GetState();
  EXPECT_GT(enemy.position.x, 3 * kZone);
  EXPECT_NEAR(enemy.position.y + enemy.position.z, kFloor, 2);
}

TEST_F(Endless, TheRunEndsInFrontOfAZoneWhoseMapIsMissing) {
  Supply(Row(0, kDummy, 1), 500, "lost.tmx");
  Begin();
  // Reported right after the start, because the next zone is loaded well before the hero gets
  // there.
  EXPECT_TRUE(log.contains("qvMapInfinite::LoadMap - lost.tmx"));
  SkipZone();
  PlaceHero(kZone - 100);
  EXPECT_EQ(Verdict(), RoleState::Failed);
  EXPECT_FALSE(WalkTo(kZone, 1));
  Levels().GameStop();
  EXPECT_EQ(PlayerRecord().SilverToken, 1);
}

}  // namespace
