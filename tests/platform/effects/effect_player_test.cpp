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
    ASSERT_EQ(EffectLibrary::instance().addData("effect\\fx.ssbp"), "fx");
    player->setData("fx");
  }
  void TearDown() override { EffectLibrary::instance().clear(); }

  EffectPlayer* player = show(EffectPlayer::create(), {300, 300});
};

TEST_F(Effects, PlaysAsOftenAsAskedAndThenDisappears) {
  ASSERT_TRUE(player->play("hop/anim"));
  player->setLoop(2);
  EXPECT_EQ(player->getLoopCount(), 0);
  host.stepSeconds(0.7);
  EXPECT_EQ(player->getLoopCount(), 1);
  EXPECT_EQ(screen().at(300, 300), kRed);
  host.stepSeconds(3);
  EXPECT_EQ(player->getLoopCount(), 2);
  EXPECT_EQ(screen().count(kRed), 0);

  player->play("hop/anim");
  host.stepSeconds(2.2);
  EXPECT_EQ(player->getLoopCount(), 4);
}

TEST_F(Effects, WhatCannotBePlayedIsReportedAndCountsAsFinished) {
  for (const char* animation : {"none/anim", "broken/anim"}) {
    log.clear();
    EXPECT_FALSE(player->play(animation));
    player->setLoop(3);
    EXPECT_EQ(player->getLoopCount(), 3);
    EXPECT_TRUE(log.contains("fx"));
  }
  EXPECT_EQ(EffectLibrary::instance().addData("effect/absent.ssbp"), "");
  EXPECT_TRUE(log.contains("effect/absent.ssbp"));
}

}  // namespace
}  // namespace Engine
