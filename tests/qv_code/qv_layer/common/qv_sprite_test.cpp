/*
 * Checks a sprite whose picture arrives later, from a packed file or a web address. The fixture
 * puts it into the running scene with a fit of 80 x 40, and each test asks for pictures, steps the
 * game so that they can arrive, and compares the sprite's texture with the one cached under a
 * name.
 */
#include "qv_code/qv_layer/common/qv_sprite.h"

#include <thread>

#include "platform/engine/texture_cache.h"
#include "qv_code/qv_game/managers/qv_file_manager.h"
#include "qv_code/qv_scene/qv_scene_base.h"
#include "qv_code/support/game_fixture.h"
#include "qv_code/support/loopback_server.h"

namespace {

constexpr const char* kBig = "cutscene/home.png";
constexpr const char* kSmall = "icon/bone.png";

class PictureSprite : public Testing::GameTest {
 protected:
  void SetUp() override {
    UsePackedAssets();
    Launch();
    sprite = qvSprite::create();
    sprite->fitToSize({80, 40});
    qvSceneBase::Current()->GetLayerBase()->addChild(sprite);
  }
  bool Shows(const std::string& file) const {
    // Without the first test, a sprite that has no texture could match a file that is not cached.
    return sprite->getTexture() && sprite->getTexture() == Engine::TextureCache::instance().find(file);
  }

  qvSprite* sprite = nullptr;
};

TEST_F(PictureSprite, SpinsAPlaceholderUntilItsPictureIsThereAndThenFitsThat) {
  ASSERT_TRUE(sprite->initWithFileAsync(kBig));
  EXPECT_TRUE(Shows(qvSprite::kPlaceholder.Name()));
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 1);
  Step(3);
  EXPECT_TRUE(Shows(kBig));
  EXPECT_EQ(sprite->getRotation(), 0);
  EXPECT_NEAR(sprite->getBoundingBox().width, 80, 0.01);
  EXPECT_NEAR(sprite->getBoundingBox().height, 40, 0.01);

  // Both calls are refused, and a refusal must leave the current picture alone.
  EXPECT_FALSE(sprite->initWithFileAsync("no/such.png"));
  EXPECT_FALSE(sprite->initWithUrl(""));
  EXPECT_TRUE(Shows(kBig));
}

TEST_F(PictureSprite, NeverLetsALatePictureReplaceANewerOne) {
  // Cached beforehand, the small picture can be there before the big one that was asked for first.
  Engine::TextureCache::instance().load(kSmall);
  sprite->initWithFileAsync(kBig);
  sprite->initWithFileAsync(kSmall);
  qvSprite::create("cutscene/park.png");  // Dies before its picture comes.
  Engine::drainAutoreleasePool();
  Step(3);
  EXPECT_TRUE(Shows(kSmall));

  Testing::LoopbackServer server;
  ASSERT_TRUE(sprite->initWithUrl(server.Url("/ok/late.png")));
  sprite->initWithFileAsync(kSmall);
  ASSERT_TRUE(StepUntil([&] {
    // The download needs real time, which stepping the game does not give it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return log.contains("download completed");
  }));
  // Gives the finished download its chance to replace the picture before the check.
  Step(3);
  EXPECT_TRUE(Shows(kSmall));
}

TEST_F(PictureSprite, DownloadsNothingThatIsStored) {
  // The file name is the one passed to initWithUrl below, so the stored copy is used and the
  // server is not asked.
  const std::string stored = writable.write(std::string(CONST_BASE_PIC_FOLDER) + "pic_1.png", Host::readFile(kSmall));
  Testing::LoopbackServer server;
  ASSERT_TRUE(sprite->initWithUrl(server.Url("/ok/1"), "pic_1.png"));
  Step(3);
  EXPECT_TRUE(Shows(stored));
  EXPECT_TRUE(server.Asked().empty());
}

}  // namespace
