/*
 * These tests feed small effect files to EffectLibrary and play them with an EffectPlayer on a
 * stepped host. addData() reads a file and returns the key that setData() needs, or an empty
 * string if it refuses the file. Mistakes inside an effect's nodes come to light only in play().
 * Results are read from the loop count, the screen and the log.
 */
#include "platform/effects/effect_player.h"

#include "../layout/layout_fixture.h"
#include "platform/effects/effect_library.h"

namespace Engine {
namespace {

class Effects : public Testing::LayoutTest {
 protected:
  void SetUp() override {
    assets.write("effect/fx.ssbp", R"(<effects>
      <effect name="hop/anim"><sprite image="red.png"><track y="0: 0; 0.5: 100 step"/></sprite></effect>
      <effect name="broken/anim"><sprite image="none.png"/></effect></effects>)");
    // A backslash works as a separator too, and the key is the file's name without folder and
    // ending. The missing picture of broken/anim does not stop the file from loading.
    ASSERT_EQ(EffectLibrary::instance().addData("effect\\fx.ssbp"), "fx");
    player->setData("fx");
  }
  // The library is a single shared instance, so its data would otherwise reach the next test.
  void TearDown() override { EffectLibrary::instance().clear(); }

  EffectPlayer* player = show(EffectPlayer::create(), {300, 300});
};

TEST_F(Effects, PlaysAsOftenAsAskedAndThenDisappears) {
  ASSERT_TRUE(player->play("hop/anim"));
  player->setLoop(2);
  EXPECT_EQ(player->getLoopCount(), 0);
  host.stepSeconds(0.7);
  EXPECT_EQ(player->getLoopCount(), 1);
  // At 0.7 seconds the second round is 0.2 seconds old. The step key holds y at 0 until 0.5, so
  // the picture is back at its starting place.
  EXPECT_EQ(screen().at(300, 300), kRed);
  host.stepSeconds(3);
  EXPECT_EQ(player->getLoopCount(), 2);
  EXPECT_EQ(screen().count(kRed), 0);

  player->play("hop/anim");
  // This play gets no setLoop() of its own. 2.2 seconds have room for four whole rounds of half a
  // second.
  host.stepSeconds(2.2);
  EXPECT_EQ(player->getLoopCount(), 4);
}

TEST_F(Effects, WhatCannotBePlayedIsReportedAndCountsAsFinished) {
  for (const char* animation : {"none/anim", "broken/anim"}) {
    log.clear();
    EXPECT_FALSE(player->play(animation));
    player->setLoop(3);
    // The count jumps to the number asked for, so that code waiting for the effect's end does not
    // wait forever.
    EXPECT_EQ(player->getLoopCount(), 3);
    EXPECT_TRUE(log.contains("fx"));
  }
  EXPECT_EQ(EffectLibrary::instance().addData("effect/absent.ssbp"), "");
  EXPECT_TRUE(log.contains("effect/absent.ssbp"));
}

TEST_F(Effects, ValuesAreHeldToTheirDeclarationsAtTheirLines) {
  assets.write("effect/names.ssbp",
               "<effects>\n<effect name=\"a/anim\" length=\"0\"/>\n<effect name=\"b/anim\"/>\n"
               "<effect name=\"a/anim\"/>\n</effects>");
  // A bad length and a repeated name are found while loading, so the whole file is refused.
  EXPECT_EQ(EffectLibrary::instance().addData("effect/names.ssbp"), "");
  EXPECT_TRUE(log.contains("names.ssbp:2: length=\"0\" must be a number from 0.02 to 10")) << log.text();
  EXPECT_TRUE(log.contains("names.ssbp:4: the effect \"a/anim\" is on line 2 too")) << log.text();

  // Each particle's own life and speed must hold, and a value that a constant gives is held too.
  assets.write("effect/sprays.ssbp", R"(<effects>
    <define slow="-3"/>
    <effect name="spray/anim">
      <particles image="red.png" rate="-14"
                 life="450 ~ 80" speed="20 ~ 30"
                 spin="{slow}" start-scale="{slow}" burst="2.5" color="#ff00zz" emit="2"/>
    </effect></effects>)");
  ASSERT_EQ(EffectLibrary::instance().addData("effect/sprays.ssbp"), "sprays");
  player->setData("sprays");
  // Cleared after loading, so the reports below can come only from play().
  log.clear();
  EXPECT_FALSE(player->play("spray/anim"));
  // One play() reports all these faults instead of stopping at the first. In "20 ~ 30" the second
  // number is a spread: 20 - 30 = -10 lies below 0.
  for (const char* report :
       {"sprays.ssbp:4: rate=\"-14\" must be a number from 0 to 2000",
        "sprays.ssbp:5: life=\"450 ~ 80\" must be a number from 0.02 to 20",
        "sprays.ssbp:5: speed=\"20 ~ 30\" must be a number from 0 to",
        "sprays.ssbp:6: start-scale=\"-3\" must be a number from 0 to 16",
        "sprays.ssbp:6: burst=\"2.5\" is not a whole number", "sprays.ssbp:6: color=\"#ff00zz\" must be a colour",
        "sprays.ssbp:6: emit=\"2\" must be 0 or 1"}) {
    EXPECT_TRUE(log.contains(report)) << report << "\n" << log.text();
  }
  // The spin has the same -3 as start-scale, but may be negative.
  EXPECT_FALSE(log.contains("spin")) << log.text();
}

TEST_F(Effects, TheRootTakesImportsAndNothingElse) {
  assets.write("ccb_data_opt/shared/sparks.ccbi", "<shared><define big='3'/></shared>");
  assets.write("effect/rooted.ssbp", R"(<effects import="sparks">
      <effect name="grow/anim"><sprite image="red.png" scale="big"/></effect></effects>)");
  EXPECT_EQ(EffectLibrary::instance().addData("effect/rooted.ssbp"), "rooted") << log.text();

  assets.write("effect/rooted.ssbp", "<effects import=\"sparks\"\n  speed=\"2\">\n<effect name=\"a/anim\"/></effects>");
  // The same path is read afresh, so the key it had before does not hide the new mistake.
  EXPECT_EQ(EffectLibrary::instance().addData("effect/rooted.ssbp"), "");
  EXPECT_TRUE(log.contains("rooted.ssbp:2: <effects> has no attribute speed")) << log.text();
  EXPECT_FALSE(log.contains("import")) << log.text();
}

}  // namespace
}  // namespace Engine
