/*
 * Plays the tutorial, which is driven by scripts in the map's triggers, and follows its progress
 * through the step codes it sends to the scene. One test goes through the game's own tutorial at
 * three frame rates, switching the player's permissions at each step as the scene would. The
 * others use a small map with triggers of their own to check overlapping triggers, a partner
 * beaten too soon, a restart after death and faulty commands.
 */
#include "qv_code/qv_game/gameplay/modes/qv_role_tutorial.h"
#include "qv_code/support/stage_fixture.h"

namespace {

class Tutorial : public Testing::StageTest {
 protected:
  // The trigger covers the full height of the map and 200 units from x. One placed at 200
  // therefore contains the hero's start at 300 and fires without his moving.
  static std::string Trigger(int x, const std::string& script) {
    return "<object name='trigger' x='" + std::to_string(x) + "' y='0' width='200' height='640'><properties>" +
           Property("Command", script) + "</properties></object>";
  }
  void Play(const std::string& objects) {
    SupplyCast();
    SupplyMap("school.tmx", 64,
              Hero(300) + Object("spawn_pos", 1, 600) +
                  Object("obstacle", "crates", 900, Property("MapObjectId", "3")) + objects);
    SupplyStage(RoleType::Tutorial, 1, "<MapList value_0='school.tmx'/>");
    Begin();
    PlayerRecord().IsTutorial = true;
  }
  // The cast holds just while a tutorial stage is running, so a test must have called Play first.
  static void RunScript(const char* script) { static_cast<qvRoleTutorial&>(Director()).ProcessCommand(script); }

  std::vector<int> Steps() const {
    std::vector<int> steps;
    for (const auto& notice : m_notices) steps.push_back(notice.code);
    return steps;
  }
  // Looks at the latest code alone. A step that is followed by another within the same frame is
  // missed here, and can then be found in Steps.
  bool IsAt(TutorialStep step) const { return !m_notices.empty() && m_notices.back().code == static_cast<int>(step); }
  bool Await(TutorialStep step) {
    return StepUntil([&] { return IsAt(step); });
  }
  bool WalkOnTo(TutorialStep step) {
    Hold(InputId::Right);
    const bool hasCome = Await(step);
    // Let go even when the step has not come, so that the hero does not walk on through the rest
    // of the test.
    Hold({});
    return hasCome;
  }

 private:
  const std::vector<ActionGame::NotifyGameEvent>& m_notices = HearAtScene<ActionGame::NotifyGameEvent>();
};

/// On the game's own map and rows, with the permissions that the tutorial's scene gives at each step.
class TutorialAtFrameRate : public Tutorial, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Screens, TutorialAtFrameRate, testing::Values(30, 60, 144));

TEST_P(TutorialAtFrameRate, APlayerWhoDoesWhatTheHintsSayGetsThrough) {
  using enum TutorialStep;
  // Whole microseconds: 33333 at 30 frames, 16666 at 60 and 6944 at 144. The seed changes with the
  // rate, so the three runs differ in their random draws as well.
  options.stepMicroseconds = 1'000'000 / GetParam();
  options.seed = static_cast<uint32_t>(GetParam());
  Begin(kTutorialStage);
  qvInfoUser& may = PlayerRecord();
  may.IsTutorial = true;
  // Without EnableHitObject he cannot grab, so contact with the first opponents does not turn into
  // a hold before that lesson.
  may.EnableHitObject = may.EnableCounter = false;

  ASSERT_TRUE(Await(Move));
  ASSERT_TRUE(WalkOnTo(Attack));
  ASSERT_TRUE(FightUntil([&] { return IsAt(AttackDone); }));

  ASSERT_TRUE(WalkOnTo(Grab));
  // He may not walk now, so the partner has to land close enough to be grabbed where the hero
  // stands.
  may.EnableMove = false;
  may.EnableHitObject = true;
  ASSERT_TRUE(StepUntil([&] { return IsAt(Throw); }, 2)) << "the mole lands within reach";
  may.EnableMove = true;
  Tap(InputId::Attack);
  ASSERT_TRUE(FightUntil([&] { return IsAt(ThrowDone); }));

  ASSERT_TRUE(WalkOnTo(Evade));
  Tap(InputId::Evade);
  ASSERT_TRUE(WalkOnTo(AwaitAttack));
  may.EnableMove = may.EnableHitObject = false;
  may.EnableCounter = true;
  ASSERT_TRUE(Await(Counter));
  may.EnableMove = true;
  Tap(InputId::Evade);
  ASSERT_TRUE(Await(CounterDone)) << "one counter is enough";

  ASSERT_TRUE(WalkOnTo(Skill));
  may.EnableHitObject = true;
  Tap(InputId::Skill1);
  ASSERT_TRUE(StepUntil([] { return Enemies().empty(); }, 3)) << "the skill beats all three";
  EXPECT_FLOAT_EQ(GameClock().GetDeltaRate(), 0.2f);
  ASSERT_TRUE(Await(Finished));

  // Compares the whole history, so a step that is skipped, repeated or out of turn fails here even
  // though the last one was reached. Code 501 is expected twice.
  EXPECT_EQ(Steps(), (std::vector{101, 102, 201, 203, 301, 302, 303, 401, 402, 403, 405, 501, 500, 501, 503}));
  EXPECT_EQ(Verdict(), RoleState::Playing);
  EXPECT_TRUE(ObjectsOf(ObjectKind::Item).empty());
  Levels().GameStop();
  EXPECT_EQ(PlayerRecord().Bone + PlayerRecord().StageBone + PlayerRecord().Exp, 0);
  EXPECT_EQ(Errors(), "");
}

TEST_F(Tutorial, OverlappingTriggersFireOnceEachOnConsecutiveFrames) {
  Play(Trigger(200, "create_event?3;show_tutorial?300") + Trigger(250, "show_tutorial?7"));
  Step();
  // The number in create_event selects a group of steps, and 3 sends 301. The first trigger's
  // script runs to its end within one frame, and the second trigger waits for a later one. Ten
  // more frames add nothing but the 7.
  EXPECT_EQ(Steps(), (std::vector{301, 300}));
  Step(10);
  EXPECT_EQ(Steps(), (std::vector{301, 300, 7}));
}

TEST_F(Tutorial, APartnerWhoIsBeatenBeforeTheThrowComesAgain) {
  Play(Trigger(200, "create_event?3;spawn_char?1," + std::to_string(kDummy)));
  // With grabbing switched off, the partner can be beaten by blows alone, which is not what the
  // lesson asks for. So the crates keep the way shut and another partner comes.
  PlayerRecord().EnableHitObject = false;
  ASSERT_TRUE(FightUntil([] { return ProgressOf(AchievementType::Kills) == 1; }));
  EXPECT_FALSE(WalkTo(900, 3)) << "the crates are still there";
  ASSERT_EQ(Enemies().size(), 1u);

  PlayerRecord().EnableHitObject = true;
  Hold(InputId::Left);
  ASSERT_TRUE(Await(TutorialStep::Throw));
  Hold({});
  Tap(InputId::Attack);
  ASSERT_TRUE(Await(TutorialStep::ThrowDone));
  EXPECT_TRUE(WalkTo(1200));
  EXPECT_TRUE(Enemies().empty());
}

TEST_F(Tutorial, TheHerosDeathFailsItAndItCanBeStartedAgain) {
  Play(Trigger(200, "create_event?1;spawn_char?1," + std::to_string(kBrute)));
  ASSERT_TRUE(AwaitVerdict());
  EXPECT_EQ(Verdict(), RoleState::Failed);
  EXPECT_EQ(Levels().GetPlayerId(), kNoObjectId);

  PlayStage(kStage);
  EXPECT_TRUE(WalkTo(350));
  // The list of notices outlives the restart, so the second 101 shows that the trigger fired again
  // in the new run.
  EXPECT_EQ(Steps(), (std::vector{101, 101}));
  EXPECT_EQ(Verdict(), RoleState::Playing);
}

TEST_F(Tutorial, AFaultyCommandIsSkippedAndTheRestOfTheScriptRuns) {
  Play("");
  RunScript("clear_tutorial;dance?1;create_event?7;occur_event?anything");
  EXPECT_EQ(Errors(), "");
  // A missing argument, an unknown place and an unknown character stand before create_event. Its
  // code 201 shows that the script went on past them.
  RunScript("spawn_char?1;spawn_char?2,10;spawn_char?1,99;create_event?2");
  EXPECT_TRUE(log.contains("command spawn_char, short argument"));
  EXPECT_EQ(Steps(), std::vector{201});

  // Clearing the log first means that a repeated attempt to bring the missing character would show
  // up as a new error.
  log.clear();
  Step(5);
  EXPECT_TRUE(Enemies().empty());
  EXPECT_EQ(Errors(), "") << "one who cannot come is not called again";
}

}  // namespace
