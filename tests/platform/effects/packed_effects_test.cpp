#include "platform/effects/effect_library.h"
#include "platform/effects/effect_player.h"
#include "platform/host/files.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using PackedEffects = Testing::EngineTest;

// An effect's nodes and pictures are read only when it plays, so packing alone does not find its mistakes.
TEST_F(PackedEffects, EveryOnePlaysToItsEnd) {
  constexpr double kLongestSeconds = 2;
  Host::setAssetRoot({});
  EffectLibrary& library = EffectLibrary::instance();
  const std::string key = library.addData("effect/pot_effect.ssbp");
  const std::vector<std::string> names = library.animationNames(key);
  ASSERT_FALSE(names.empty()) << "build the target \"assets\" first";

  for (const std::string& name : names) {
    EffectPlayer* player = show(EffectPlayer::create(), {});
    player->setData(key);
    EXPECT_TRUE(player->play(name)) << name;
    player->setLoop(1);
    host.stepSeconds(kLongestSeconds);
    EXPECT_EQ(player->getLoopCount(), 1) << name;
  }
  library.clear();
}

}  // namespace
}  // namespace Engine
