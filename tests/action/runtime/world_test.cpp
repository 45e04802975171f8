/*
 * Checks what runs around the fighters: game time, the camera's path and limits, combo counting,
 * and the start and end of a feature unit and a level. Some tests step the whole arena, while
 * others drive a single object by hand through its frame or lifecycle methods.
 */
#include "action/messages/hud_messages.h"
#include "action/runtime/managers/game_info_manager.h"
#include "action/runtime/managers/input_manager.h"
#include "action/runtime/managers/physics_manager.h"
#include "action/runtime/world/action_feature_unit.h"
#include "action/runtime/world/action_time_server.h"
#include "action/support/arena.h"

namespace {

using testing::ElementsAre;

using GameTime = Testing::ArenaTest;

TEST(GameClock, StillCountsFramesAfterAWeek) {
  struct Clock : Game::TimeServer {
    using TimeServer::Advance;
  } clock;
  // As a float, 604800 has neighbours 0.0625 apart, so adding 1/60 to it directly would change
  // nothing; the 120 frames must still come to 2 s.
  constexpr float kWeek = 7 * 24 * 3600;
  clock.Advance(kWeek);
  for (int frame = 0; frame < 120; ++frame) clock.Advance(1.0f / 60);
  EXPECT_EQ(clock.GetTime(), kWeek + 2);
}

TEST_F(GameTime, IsCappedAfterSlowMotionWhichEndsOnRealTime) {
  ActionTimeServer& time = *ActionTimeServer::Instance();
  // Moves the host clock and runs the time server alone, so a frame lasts exactly as long as the
  // test says.
  const auto frameOf = [&](int milliseconds) {
    Host::advanceClock(milliseconds * 1000);
    time.OnFrame();
    return time.GetFrameTime();
  };
  EXPECT_EQ(frameOf(2000), 0.1f);
  EXPECT_EQ(time.GetTime(), 0.1f);
  Host::setWallClock(0);
  EXPECT_FLOAT_EQ(frameOf(16), 0.016f) << "setting the date back is not time travel";

  time.SetDeltaRate(2, 0);
  // 60 ms doubled is 120 ms, cut to 0.1 s: the cap comes after the rate.
  EXPECT_EQ(frameOf(60), 0.1f);
  time.SetDeltaRate(0.5f, 0.1f);
  EXPECT_FLOAT_EQ(frameOf(60), 0.03f);
  // 120 ms of real time have now passed, more than the 100 ms asked for. Counted in game time it
  // would be 60 ms at most, and this frame would still be slow.
  EXPECT_FLOAT_EQ(frameOf(60), 0.06f);
}

struct Camera : Testing::ArenaTest {
  float Follow(float x, int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      camera.SetTarget({x, 100, 900});
      camera.Update();
    }
    return camera.GetPos().x;
  }
  float LeftEdge() const { return camera.ScreenToWorld({}).x; }

  ActionGameCamera& camera = *Level().GetCamera();
};

TEST_F(Camera, SnapsToANearTargetAndChasesAFarOne) {
  EXPECT_EQ(Follow(668, 1), 668);
  // 332 units away is too far to snap, so the camera closes in by 25 units a frame.
  EXPECT_NEAR(Follow(1000, 2), 668 + 2 * 25, 0.01f);
  const Math::float3 centre = camera.WorldToScreen(camera.GetPos());
  // This is 0.48 of the 1136-unit screen width, so the camera's position shows a little left of
  // the middle.
  EXPECT_NEAR(centre.x, 545.28f, 0.01f);
  EXPECT_EQ(camera.GetPos().y, 320);
}

TEST_F(Camera, ShowsNothingBeyondTheMapOrItsBlocks) {
  // 60 frames at 25 units allow 1500, more than the 912 between the two limits.
  Follow(0, 60);
  EXPECT_NEAR(LeftEdge(), 0, 0.01f);
  Follow(5000, 60);
  EXPECT_NEAR(LeftEdge(), 2048 - 1136, 0.01f);
  camera.SetMinBlock(300);
  Follow(0, 60);
  EXPECT_NEAR(LeftEdge(), 300, 0.01f);
  camera.SetMaxBlock(500);
  // A bound of 500 is narrower than a screen and counts as 1136, which leaves 0 for the left edge
  // in spite of the block at 300.
  Follow(0, 60);
  EXPECT_NEAR(LeftEdge(), 0, 0.01f) << "the right bound wins, and is at least a screen";
}

using Combo = Testing::ArenaTest;

TEST_F(Combo, ShowsFromTheThirdHitAndIsTalliedWhenItRunsOut) {
  GameInfoManager& info = *GameInfoManager::Instance();
  std::vector<int> shown;
  onSceneMessage = [&](const Messaging::Message& message) {
    const auto* combo = message.As<ActionGame::UIShowCombo>();
    shown.push_back(combo->show ? combo->combo : -1);
  };
  for (int hit = 0; hit < 4; ++hit) {
    // Shorter than the 1.5 s after which a combo ends, so the four hits make one.
    StepSeconds(1.4f);
    info.AddCombo(1);
  }
  info.OnStart();
  EXPECT_NEAR(StepUntil([&] { return info.GetCombo() == 0; }), 1.5f, 0.02f);
  EXPECT_THAT(shown, ElementsAre(3, 4, -1));

  // The 1.6 s pause lets a combo run out before the next. 8 is tallied as long, 6 and 7 as medium,
  // 4 and 5 as neither, and the maximum stays although smaller ones follow.
  for (const int hits : {8, 5, 6, 7}) {
    info.AddCombo(hits);
    StepSeconds(1.6f);
  }
  EXPECT_EQ(std::tuple(info.GetMediumComboCount(), info.GetLongComboCount(), info.GetMaxCombo()), std::tuple(2, 1, 8));
}

TEST(ActionFeatureUnit, BringsItsManagersAndTakesThemAwayAgain) {
  const auto unit = ActionFeatureUnit::Create();
  unit->OnActivate();
  ASSERT_TRUE(ResourceManager::Instance() && PhysicsManager::Instance() && InputManager::Instance());
  unit->OnStart();
  unit->OnFrame();

  InputManager& input = *InputManager::Instance();
  input.AddInputEvent(InputId::Right);
  // Right is the one event that was added, so the touch on Left is not recorded.
  input.SetTouchedEvnet(InputId::Right, true);
  input.SetTouchedEvnet(InputId::Left, true);
  EXPECT_TRUE(input.IsTouchedEvnet(InputId::Right));
  EXPECT_FALSE(input.IsTouchedEvnet(InputId::Left));

  unit->OnEnd();
  unit->OnDeactivate();
  EXPECT_FALSE(ResourceManager::Instance() || LevelManager::Instance() || PhysicsManager::Instance());
}

TEST(LevelManager, EndsItsDirectorAfterTheStageIsTornDownAndCapsBonusTime) {
  struct Director : RoleDirector {
    void OnEnd() override { sawMap = GetLevelMgr()->GetMap() != nullptr; }
    // Empty until OnEnd runs, which tells a director that was not ended from one that saw no map.
    std::optional<bool> sawMap;
  };
  struct Level : LevelManager {
    explicit Level(RoleDirector* director) {
      m_roleDirector = director;
      m_roleDirector->SetLevelMgr(this);
      m_map = ActionMap::Create();
      m_timeLimit = 60;
      m_remainingTime = 52;
    }
    void DestroyLevelObject() override { m_map = nullptr; }
  };
  const SmartPtr<Director> director = new Director;
  Level level(director);
  level.AddPlayTime(5);
  EXPECT_EQ(level.GetRemainingTime(), 57);
  // 57 + 5 = 62, cut to the limit of 60.
  level.AddPlayTime(5);
  EXPECT_EQ(level.GetRemainingTime(), 60);
  level.OnEnd();
  EXPECT_EQ(director->sawMap, std::optional(false));
}

}  // namespace
