/*
 * Drives a fighter over small maps drawn as text and checks where the physics puts it. A test
 * loads a map, adds a walker, moves it through its speed or a position message, and reads the
 * result from the walker's object state. The map has to come first, since loading one starts a new
 * physics world. The last two tests do without the walker and look at map bodies and hovering.
 */
#include <cmath>

#include "action/messages/collision_messages.h"
#include "action/runtime/components/cmp_controller.h"
#include "action/runtime/managers/physics_manager.h"
#include "action/support/arena.h"

namespace {

using Testing::Actor;

/// Each of these runs at 60 and at 10 frames a second.
struct Walking : Testing::ArenaTest, testing::WithParamInterface<int> {
  // At 200 units a second a frame covers 3.3 units at 60 frames and 20 at 10, more than half of a
  // 32-unit tile.
  Walking() { SetFrameRate(GetParam()); }

  // Puts three solid rows under the given ones, so a mark in the last row given stands right on
  // the floor. Rows may be short, since the map takes its width, 64 tiles or 2048 units, from the
  // bottom row.
  void LoadGround(std::vector<std::string> above, int height = 20) {
    above.insert(above.end(), 3, std::string(64, '#'));
    LoadMap(above, height);
  }
  void AddWalker(float x) {
    walker = AddFighter(x, Team::Player);
    state = &walker->GetState();
  }
  // In the air, y stays on the ground line and z is the height above it, so the sum is where the
  // feet are.
  float Feet() const { return state->position.y + state->position.z; }
  /// Holds the direction, as a player does, and calls `check` after each frame.
  void Walk(
      float seconds, bool left, const std::function<void()>& check = [] {}) {
    state->flipX = left;
    for (long frames = std::lround(seconds / FrameTime()); frames > 0; --frames) {
      state->velocity.x = 200;
      Step();
      check();
    }
    state->velocity.x = 0;
  }
  void Place(float x, float feet) {
    ActionGame::SetPos move;
    move.pos = {x, feet + PhysicsManager::kActorRadius, 0};
    walker->SendMsg(move);
    Step();
  }

  Actor walker;
  GameObjectState* state = nullptr;
};

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Walking, testing::Values(60, 10));

TEST_P(Walking, CrossesTileSeamsAtFullSpeedOnTheFloor) {
  AddWalker(103);
  float furthest = 0;
  int airborne = 0;
  Walk(9, false, [&] {
    furthest = std::max(furthest, std::abs(Feet() - kFloor));
    airborne += !state->grounded;
  });
  EXPECT_NEAR(state->position.x, 103 + 9 * 200, 5);
  EXPECT_LE(furthest, 1);
  EXPECT_EQ(airborne, 0);
}

TEST_P(Walking, ClimbsAHillAndComesDownAgain) {
  // The slopes rise from x 320 to 448, the top runs to 576 at 64 units above the floor, and the
  // far side ends at 704.
  LoadGround({"            ab####cd", "          ab########cd"});
  AddWalker(200);
  // The condition itself walks a frame, and StepUntil then adds one at speed 0, so walking and
  // standing frames alternate on the slope.
  StepUntil([&] {
    Walk(FrameTime(), false);
    return state->position.x > 15 * 32;
  });
  StepSeconds(0.5f);
  EXPECT_TRUE(state->grounded);
  EXPECT_NEAR(state->position.y, kFloor + 64, 1);
  EXPECT_EQ(state->position.z, 0);

  Walk(2, false);
  EXPECT_GT(state->position.x, 23 * 32);
  EXPECT_NEAR(Feet(), kFloor, 1);
}

TEST_P(Walking, IsStoppedByAStepAnObstacleTheBlockAndTheLeftEdge) {
  // The solid step begins at column 10, x 320, and stops the walker 16 units before it, at 304.
  // The flat slope at 480 and the decoration at 576 must let the walker by.
  LoadGround({"          #    _  ."});
  AddWalker(200);
  const auto walksTo = [&](bool left) {
    Walk(2, left, [&] { ASSERT_NEAR(Feet(), kFloor, 1.5f); });
    return state->position.x;
  };
  EXPECT_NEAR(walksTo(false), 320 - 16, 1);
  EXPECT_NEAR(walksTo(true), 16, 1);

  PhysicsManager& physics = *PhysicsManager::Instance();
  Place(400, kFloor);
  PhysicsBody crate = physics.CreateObstacleBody(AddObstacle(700)->GetUniqueId(), {700, kFloor, 0}, {40, 80});
  EXPECT_NEAR(walksTo(false), 680 - 16, 1) << "past the flat slope and the decoration";
  crate.Destroy();
  physics.SetBlockBody(800);
  EXPECT_NEAR(walksTo(false), 800 - 16, 1);
  // Takes the wall away: from 784, two seconds of walking can reach 1184.
  physics.SetBlockBody(-1);
  EXPECT_GT(walksTo(false), 1000);
}

TEST_P(Walking, LandsOnceAndOnTheFloorFromAnyHeight) {
  AddWalker(300);
  for (float height = 20; height < 450; height += 37) {
    Place(300 + height, kFloor + height);
    ASSERT_FALSE(state->grounded);
    EXPECT_NEAR(state->position.y, kFloor, 1) << "the ground line stays under one who is in the air";
    StepUntil([&] { return state->grounded; });
    // Five more frames on the ground rule out a bounce after the landing.
    for (int frame = 0; frame < 5; ++frame, Step()) {
      ASSERT_TRUE(state->grounded) << "from " << height;
      ASSERT_NEAR(state->position.y, kFloor, 1) << "from " << height;
    }
  }
}

// The braces around 12 and the row make twelve copies of it, a wall at x 320 that is 384 units
// high, above the highest start of 284. The walker falls while pressed against that wall or the
// map's left edge, and may count as grounded just at the floor.
TEST_P(Walking, FindsNoFootingOnWallsEdgesOrCeilings) {
  // At this height the normal of the map's edge is a hair short of 1.
  LoadGround({12, "          #"}, 31);
  AddWalker(200);
  for (const bool left : {false, true}) {
    for (float height = 100; height < 300; height += 23) {
      Place(left ? 20 : 300, kFloor + height);
      Walk(1.5f, left, [&] { ASSERT_TRUE(!state->grounded || Feet() < kFloor + 1.5f) << "stands at " << Feet(); });
      EXPECT_NEAR(Feet(), kFloor, 1);
    }
  }

  // Three empty rows leave 96 units between the floor and a ceiling that spans x 0 to 640.
  LoadGround({std::string(20, '#'), "", "", ""});
  AddWalker(200);
  for (float speed = 480; speed < 800; speed += 40) {
    state->velocity.z = speed;
    StepSeconds(1.5f);
    EXPECT_NEAR(Feet(), kFloor, 1) << "after a jump at " << speed;
  }
}

using Bodies = Testing::ArenaTest;

TEST_F(Bodies, OfAMapPieceLieAtItsOffsetAndGoWithIt) {
  const std::string row(40, '#');
  LoadMap({row, row, row});
  PhysicsManager& physics = *PhysicsManager::Instance();
  // LoadMap has already given this piece its bodies at offset 0, so they go before new ones are
  // made at 500.
  physics.DestroyPhysicsMapUnit(&MapUnit());
  physics.CreatePhysicsMapUnit(&MapUnit(), {500, -32});
  const Actor before = AddFighter(400, Team::Player);
  const Actor on = AddFighter(600, Team::Player);
  EXPECT_NEAR(before->GetState().position.y, 0, 1);
  EXPECT_NEAR(on->GetState().position.y, kFloor - 32, 1);

  physics.CreateWorld();
  EXPECT_FALSE(MapUnit().bodies.front().Exists()) << "so a late clean-up cannot touch the next stage's world";
}

TEST_F(Bodies, AHoveringActorBobsAroundItsPlace) {
  struct Hovering : CmpController {
    using CmpController::SetHovering;
  };
  const SmartPtr<Hovering> controller = new Hovering;
  const Actor bat = BuildFighter(300, Team::Enemy);
  bat->RemoveGameComponent(bat->FindGameComponent<CmpController>());
  bat->AttachGameComponent(controller);
  Enter(bat);
  controller->SetHovering(true);
  const float& height = bat->GetState().position.z;
  // Both legs fit 100 units a second: 30 up in 0.3 s, then 60 down in 0.6 s.
  EXPECT_NEAR(StepUntil([&] { return height >= 30; }), 0.3f, 2 * FrameTime());
  EXPECT_NEAR(StepUntil([&] { return height <= -30; }), 0.6f, 3 * FrameTime());
  controller->SetHovering(false);
  Step();
  EXPECT_EQ(height, 0);
}

}  // namespace
