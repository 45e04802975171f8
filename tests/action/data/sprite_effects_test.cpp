/*
 * Renders small generated pictures and reads the screen back to check the masking and stroke
 * helpers of ActionUtil pixel by pixel, then follows a retained sprite frame through purges of the
 * frame cache. Pictures are written into the fixture's temporary asset folder first, because
 * sprites and atlases are loaded from there by path.
 */
#include "action/data/sprite_effects.h"

#include "framework/app/console_application.h"
#include "platform/engine/render_texture.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using Engine::kBlack;
using Engine::kBlue;
using Engine::kRed;
using Engine::kWhite;

class SpriteEffects : public Testing::EngineTest {
 protected:
  /// A picture whose upper and lower halves differ.
  std::string WritePicture(const char* name, int size, Engine::Color4 upper, Engine::Color4 lower) {
    Engine::Image image(size, size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) image.at(x, y) = y < size / 2 ? upper : lower;
    }
    return Testing::writePicture(assets, name, image);
  }

  Testing::TempAssetDir assets;
};

TEST_F(SpriteEffects, AMaskCutsOutWhatLiesUnderIt) {
  auto* picture = Engine::Sprite::create(WritePicture("picture.png", 200, kRed, kBlue));
  auto* mask = Engine::Sprite::create(WritePicture("mask.png", 40, kWhite, {}));
  // The opaque upper half of the mask spans x 40 to 80 and y 90 to 110. The picture turns from
  // blue to red at y 100, which leaves 40 by 10 pixels of each colour.
  mask->setPosition(60, 90);
  scene->addChild(ActionUtil::MaskedSpriteWithSprite(picture, mask));

  const Testing::Screen shown = screen();
  EXPECT_EQ(shown.count(kRed), 40 * 10);
  EXPECT_EQ(shown.count(kRed, {40, 100, 40, 10}), 40 * 10);
  EXPECT_EQ(shown.count(kBlue), 40 * 10);
  EXPECT_EQ(picture->getPosition(), Engine::Vec2());
}

TEST_F(SpriteEffects, AStrokeSurroundsItsSpriteWhateverTheAnchor) {
  auto* sprite = show(Engine::Sprite::create(WritePicture("box.png", 40, kWhite, kWhite)), {110, 100});
  // With this anchor the left edge lies at 110 - 0.25 * 40 = 100, so the box fills 100 to 139 and
  // a stroke of 4 ends at 96 and 143.
  sprite->setAnchorPoint({0.25f, 0});
  scene->addChild(ActionUtil::CreateStroke(sprite, 4, kRed, Engine::kOpaque), -1);

  const Testing::Screen shown = screen();
  EXPECT_EQ(shown.count(kWhite, {100, 100, 40, 40}), 40 * 40);
  for (const int x : {96, 143}) EXPECT_EQ(shown.at(x, 120), kRed) << x;
  for (const int y : {96, 143}) EXPECT_EQ(shown.at(120, y), kRed) << y;
  EXPECT_EQ(shown.at(95, 120), kBlack);
}

TEST_F(SpriteEffects, RetainedFramesSurviveAPurge) {
  const Testing::LogCapture log;
  App::ConsoleApplication application;
  application.Open();
  WritePicture("sprite/icons.png", 8, kRed, kBlue);
  assets.write("sprite/icons.xml",
               R"(<atlas picture="icons.png"><frame name="bone" x="0" y="0" width="4" height="4"/></atlas>)");
  auto& cache = Engine::SpriteFrameCache::instance();
  ASSERT_TRUE(cache.addSpriteFramesWithFile("sprite/icons.xml"));
  host.step();

  const auto names = ActionUtil::RetainSpriteFrame("sprite:icons.xml");
  cache.removeUnusedSpriteFrames();
  ASSERT_NE(cache.getSpriteFrameByName("bone"), nullptr);
  ActionUtil::ReleaseSpriteFrame(names);
  cache.removeUnusedSpriteFrames();
  // The names outlive the frames: the purge after the release has dropped bone, so retaining it
  // again can only log.
  ActionUtil::RetainSpriteFrame(names);
  EXPECT_TRUE(log.contains("ActionUtil::RetainSpriteFrame - spriteFrame bone is NULL"));
}

}  // namespace
