/*
 * Pins down the order in which the application runs a frame, opens and closes, and carries out
 * scene commands. Units, managers, objects and scenes write into one journal, and Frame runs a
 * frame and returns what was written, so each expected string is a full trace. Scene commands are
 * queued and take effect within a frame, which is why the tests call Frame before they look at the
 * result.
 */
#include "framework/support/small_game.h"

namespace Testing {
namespace {

class Application : public SmallGameTest {
 protected:
  Application() : SmallGameTest("A") {}
};

TEST_F(Application, AFrameRunsUnitsManagersObjectsAndScenesInOrder) {
  AddManager(game.gameUnit, "physics");
  AddManager(game.gameUnit, "level");
  AddManager(game.displayUnit, "display");
  Spawn({"legs", "arms"});
  Game::GameObject* wolf = Spawn({"wolf"});
  // The changes are made in the middle of the object pass, while the list of objects is being
  // walked.
  journal.During("arms.frame", [&] {
    Objects().RemoveGameObject(wolf);
    Spawn({"spark"});
    game.ChangeState("B");
  });

  // The removed wolf still finishes its frame and is deactivated only after the objects' end pass.
  // The new spark is activated at once and joins the running pass, but has missed begin. The scene
  // change waits until the units are done.
  EXPECT_EQ(Frame(),
            "display.begin legs.begin arms.begin wolf.begin physics.begin level.begin "
            "display.frame legs.frame arms.frame spark.activate wolf.frame spark.frame physics.frame level.frame "
            "display.end legs.end arms.end wolf.end spark.end wolf.deactivate physics.end level.end "
            "A.exit(B) B.enter(A) B.update");
  EXPECT_EQ(game.GetScene(), "B");
  EXPECT_EQ(game.GetPreviousScene(), "A");
}

TEST_F(Application, ClosesTheSceneThenTheObjectsThenTheManagersAndOpensAgain) {
  AddManager(game.gameUnit, "physics");
  Spawn({"wolf"});
  // Empties the journal, so that the next trace holds only the closing.
  journal.Take();
  game.Close();
  EXPECT_EQ(journal.Take(),
            "A.exit(Invalid State) wolf.deactivate physics.deactivate A.deactivate B.deactivate C.deactivate");
  EXPECT_EQ(Game::GameServer::Instance(), nullptr);
  EXPECT_EQ(game.GetCurrentSceneClass(), nullptr);

  ASSERT_TRUE(game.OpenAt("B"));
  EXPECT_EQ(journal.Take(), "A.activate B.activate C.activate B.enter(Invalid State)");
}

TEST_F(Application, PopEntersTheUncoveredSceneButPopAllResumesIt) {
  game.PushState("B");
  game.PushState("C");
  EXPECT_EQ(Frame(), "A.exit(B) B.enter(A) B.exit(C) C.enter(B) C.update B.update A.update");
  game.PopState();
  EXPECT_EQ(Frame(), "C.exit(B) B.enter(C) B.update A.update");
  game.PopAllStates();
  EXPECT_EQ(Frame(), "B.exit(A) A.resume(B) A.update");
  EXPECT_EQ(game.GetPreviousScene(), "");
  // A frame lasts 0.25 seconds. A was updated in three frames, and being resumed did not restart
  // its clock. B was updated in two, but entering it again in the second set its time back to
  // zero.
  EXPECT_EQ(game.GetSceneClass("A")->GetTimeInScene(), 0.75f);
  EXPECT_EQ(game.GetSceneClass("B")->GetTimeInScene(), 0.25f);
}

// Commands run strictly in the order they were given. C is due at once but stands behind B, which
// needs 0.5 seconds, or two frames; then both run in the same pass.
TEST_F(Application, ADueCommandWaitsBehindOneThatIsNot) {
  game.ChangeState("B", 0.5f);
  game.ChangeState("C");
  EXPECT_EQ(Frame(), "A.update");
  EXPECT_TRUE(game.IsSceneChangePending());
  EXPECT_EQ(Frame(), "A.exit(B) B.enter(A) B.exit(C) C.enter(B) C.update");

  game.ChangeState("A");
  // The last argument discards what is still queued, so A is never entered.
  game.ChangeState("B", 0, true);
  EXPECT_EQ(Frame(), "C.exit(B) B.enter(C) B.update");
}

// The queue is worked off before the scenes update, and until it is empty. A command added by an
// enter is therefore still picked up, while one added by an update has to wait for the next frame.
TEST_F(Application, AChangeFromOnEnterRunsInTheSamePassAndOneFromUpdateInTheNext) {
  journal.During("B.enter(A)", [&] { game.ChangeState("C"); });
  journal.During("C.update", [&] { game.ChangeState("A"); });
  game.ChangeState("B");
  EXPECT_EQ(Frame(), "A.exit(B) B.enter(A) B.exit(C) C.enter(B) C.update");
  EXPECT_EQ(Frame(), "C.exit(A) A.enter(C) A.update");
}

TEST_F(Application, CommandsThatCannotBeCarriedOutAreReportedAndDropped) {
  game.ChangeState("A");
  game.PushState("A");
  game.ChangeState("Nowhere");
  game.PopState(2);
  EXPECT_EQ(Frame(), "A.update");
  // A refused command must leave the queue, or it would hold up those behind it.
  EXPECT_FALSE(game.IsSceneChangePending());
  for (const char* text : {"cannot switch to duplicate state: A", "cannot push duplicate state: A", "Nowhere",
                           "cannot pop the last state: A"}) {
    EXPECT_TRUE(log.contains(text)) << text;
  }
}

TEST_F(Application, WithoutAStartSceneFramesRunAndCommandsAreDropped) {
  game.Close();
  // Opening succeeds even though the start scene is not found; only the log tells.
  EXPECT_TRUE(game.OpenAt("Nowhere"));
  EXPECT_TRUE(log.contains("start scene failed : get scene fail"));
  AddManager(game.gameUnit, "m");
  game.ChangeState("A");
  game.PopState();
  EXPECT_EQ(Frame(), "m.begin m.frame m.end");
  EXPECT_TRUE(log.contains("no current scene"));
  EXPECT_FALSE(game.IsSceneChangePending());
}

TEST_F(Application, ScenesManagersAndObjectsTakeAMessageFromTheStack) {
  Game::Manager* level = AddManager(game.gameUnit, "level");
  Spawn({"legs", "arms"});
  Spawn({"wolf"});
  journal.Take();

  // The message is not on the heap, so passing it around by smart pointer must not end in its
  // being freed.
  Ping ping;
  Objects().Broadcast(ping);
  level->SendMsg(ping);
  game.GetCurrentSceneClass()->SendMessage(Ping());
  EXPECT_EQ(journal.Take(), "legs.ping arms.ping wolf.ping level.ping A.ping");
}

}  // namespace
}  // namespace Testing
