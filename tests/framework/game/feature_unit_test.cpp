/*
 * Checks the order in which feature units and their managers are called when they are paused,
 * removed or added in the middle of a frame. Callbacks hooked into the journal make the change at
 * a chosen call, and the string from Frame shows which calls still followed.
 */
#include "framework/support/small_game.h"

namespace Testing {
namespace {

using FeatureUnits = SmallGameTest;

TEST_F(FeatureUnits, APauseTakesEffectAFrameLateAndHoldsRemovalsBack) {
  AddManager(game.displayUnit, "display");
  Game::GameObject* wolf = Spawn({"wolf"});
  // The pause is requested in the begin call, yet the wolf gets the rest of this frame; only the
  // next one leaves it out.
  journal.During("wolf.begin", [&] { game.gameUnit->Pause(true); });
  EXPECT_EQ(Frame(), "display.begin wolf.begin display.frame wolf.frame display.end wolf.end");
  EXPECT_FALSE(game.gameUnit->IsPause());

  Objects().RemoveGameObject(wolf);
  EXPECT_EQ(Frame(), "display.begin display.frame display.end");
  EXPECT_TRUE(game.gameUnit->IsPause());

  Server().NotifyGameLoad();
  Server().NotifyGameSave();
  EXPECT_EQ(journal.Take(), "display.load wolf.load display.save wolf.save");

  // Starting lifts the pause, so the removal requested earlier is carried out at the end of the
  // next frame.
  Server().Start();
  EXPECT_FALSE(game.gameUnit->IsPause());
  EXPECT_THAT(Frame(), testing::EndsWith("wolf.end wolf.deactivate"));
}

TEST_F(FeatureUnits, AManagerRemovedInMidPassCostsNoOtherItsTurn) {
  Game::Manager* a = AddManager(game.displayUnit, "a");
  AddManager(game.displayUnit, "b");
  Game::Manager* c = AddManager(game.displayUnit, "c");
  // Removing a and c while a is being called must neither skip b nor call c, which has not had its
  // turn.
  journal.During("a.frame", [&] {
    game.displayUnit->RemoveManager(a);
    game.displayUnit->RemoveManager(c);
  });
  EXPECT_EQ(Frame(), "a.begin b.begin c.begin a.frame a.deactivate c.deactivate b.frame b.end");
}

TEST_F(FeatureUnits, AUnitCanLeaveInItsOwnPassAndANewOneWaitsForTheNextFrame) {
  const auto addUnit = [&](const char* manager) {
    const auto unit = Game::FeatureUnit::Create();
    Server().AttachGameFeature(unit);
    AddManager(unit, manager);
    return unit.Get();
  };
  Game::FeatureUnit* first = addUnit("a");
  addUnit("b");
  // The new unit is activated at once, but its first begin comes a frame later.
  journal.During("a.begin", [&] {
    Server().RemoveGameFeature(first);
    addUnit("c");
  });
  EXPECT_EQ(Frame(), "a.begin a.deactivate c.activate b.begin b.frame b.end");
  EXPECT_EQ(Frame(), "b.begin c.begin b.frame c.frame b.end c.end");

  EXPECT_TRUE(Server().IsFeatureAttached("BaseGameFeatureUnit"));
  Server().Close();
  EXPECT_EQ(journal.Take(), "b.deactivate c.deactivate");
  EXPECT_FALSE(Server().IsFeatureAttached("BaseGameFeatureUnit"));
}

}  // namespace
}  // namespace Testing
