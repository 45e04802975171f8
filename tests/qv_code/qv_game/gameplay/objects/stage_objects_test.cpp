/*
 * Plays a stage with the hero at 300, crates at 700 and an enemy at 1400, and checks how dropped
 * items and the obstacle behave. SetUp supplies cast, map and stage before Begin starts play, and
 * Drop puts a bone, ruby or clock into the scene. The tests then step time and read scene and
 * player record.
 */
#include "qv_code/qv_game/gameplay/objects/qv_cmp_item.h"
#include "qv_code/support/stage_fixture.h"

namespace {

class StageObjects : public Testing::StageTest {
 protected:
  void SetUp() override {
    SupplyCast();
    SupplyMap("lane.tmx", 64, Hero(300) + Object("obstacle", "crates", 700) + Object("enemy", kPost, 1400));
    SupplyStage(RoleType::AllKill, 60, "<MapList value_0='lane.tmx'/>");
    Begin();
  }
  static Game::GameObject* Drop(ItemType type, float x) {
    return Spawner().CreateItem({x, kFloor, 20}, "dogbone", type);
  }
};

TEST_F(StageObjects, AnItemRestsAtItsThirdLandingAndIsGoneSixSecondsLater) {
  const Game::GameObject* bone = Drop(ItemType::Bone, 1400);
  const qvCmpItem* item = bone->FindGameComponent<qvCmpItem>();
  int landings = 0;
  ASSERT_TRUE(StepUntil([&] {
    if (item->GetState() == ENUM_ITEM_STATE::Resting) return true;
    // Resting is tested first, so the sum counts grounded frames before the rest.
    landings += bone->GetState().grounded;
    return false;
  }));
  EXPECT_EQ(landings, 3);

  const float restX = XOf(bone);
  // 5.9 and then 0.2 seconds straddle the six-second limit.
  StepSeconds(5.9);
  ASSERT_EQ(ObjectsOf(ObjectKind::Item).size(), 1u) << "an enemy cannot take it";
  EXPECT_EQ(item->GetState(), ENUM_ITEM_STATE::Vanishing);
  EXPECT_NEAR(XOf(bone), restX, 1);
  EXPECT_NEAR(bone->GetState().position.y, kFloor, 2);
  StepSeconds(0.2);
  EXPECT_TRUE(ObjectsOf(ObjectKind::Item).empty());
  EXPECT_EQ(PlayerRecord().StageBone, 0);
}

TEST_F(StageObjects, TheHerosTouchCollectsAnItemOnce) {
  const auto& pickUps = HearAtScene<ActionGame::UINotifyGetItem>();
  StepSeconds(20);
  for (const ItemType type : {ItemType::GoldBone, ItemType::Ruby, ItemType::Clock}) Drop(type, 300);
  Step(5);
  EXPECT_TRUE(ObjectsOf(ObjectKind::Item).empty());
  EXPECT_EQ(pickUps.size(), 3u);
  EXPECT_EQ(PlayerRecord().StageBone, 100);
  EXPECT_EQ(PlayerRecord().Ruby, 0);
  // 60 seconds less the 20 played leave 40, and the clock adds 12.
  EXPECT_NEAR(Levels().GetRemainingTime(), 40 + 12, 0.2f);
}

TEST_F(StageObjects, AnObstacleBarsTheWayUntilItHasFaded) {
  EXPECT_FALSE(WalkTo(700, 2));
  EXPECT_GT(HeroX(), 600);
  ActionGame::NotifyDestory notice;
  ObjectsOf(ObjectKind::Obstacle).at(0)->SendMsg(notice);
  // The crates still block for 1.4 seconds after the message; one more second suffices to pass.
  EXPECT_FALSE(WalkTo(700, 1.4));
  EXPECT_TRUE(WalkTo(800, 1));
  EXPECT_TRUE(ObjectsOf(ObjectKind::Obstacle).empty());
}

}  // namespace
