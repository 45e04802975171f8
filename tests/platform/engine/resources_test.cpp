/*
 * Checks how pictures, sprite frames and shaders are loaded, shared, dropped and reported when
 * they are bad. The tests write their own files into a temporary asset folder, load them through
 * the caches, and then look at the cache, the log or the drawn pixels. The texture cache is one
 * shared instance, so tests that need a fresh start clear it or use names of their own. Decoding
 * is put off until a picture is drawn, which several tests rely on to tell a cached picture from
 * one read again.
 */
#include <filesystem>
#include <set>
#include <thread>

#include "platform/engine/shader_program.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture_cache.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/source_dir.h"

namespace Engine {
namespace {

struct Resources : Testing::EngineTest {
  Resources() { Testing::writePicture(assets, "art/red dot.png", {30, 20, Color4(128, 0, 0, 128)}); }

  Testing::TempAssetDir assets;
  Testing::LogCapture log;
  TextureCache& textures = TextureCache::instance();
};

TEST_F(Resources, APictureIsLoadedOnceHoweverItIsSpeltAndMeasuredWithoutDrawing) {
  EXPECT_EQ(textures.find("art/red dot.png"), nullptr);
  Sprite* sprite = show(Sprite::create("art/red dot.png"), {50, 50});
  EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
  // The size must be known from the file alone, so this has to stand before the first call of
  // screen(), which draws.
  EXPECT_FALSE(director.hasRenderer());

  Host::addSearchPath("art");
  for (const std::string& spelling : {std::string("red dot.png"), assets.path("x/../art//red dot.png")}) {
    EXPECT_EQ(textures.find(spelling), sprite->getTexture());
  }
  // The half-transparent red shows as about 128 on black; multiplying by its alpha once more would
  // give about 64.
  EXPECT_NEAR(screen().at(50, 50).r, 128, 1);
}

TEST_F(Resources, BadPicturesAreNamedAndGiveNull) {
  assets.write("text.png", "this is not a picture, though it is long enough");
  // A PNG's signature (8 bytes) and header chunk (25 bytes) fit in the first 40, so the size can
  // be read while the pixels are cut off.
  assets.write("cut.png", assets.read("art/red dot.png").substr(0, 40));
  for (const char* name : {"missing.png", "text.png", "ui:unresolved.png"}) {
    EXPECT_EQ(Sprite::create(name), nullptr);
    EXPECT_TRUE(log.contains(name)) << name;
  }
  // Damage past the header shows only in decoding.
  show(Sprite::create("cut.png"), {50, 50});
  EXPECT_EQ(screen().at(50, 50), kBlack);
  EXPECT_TRUE(log.contains("cut.png"));
}

TEST_F(Resources, OverTheBudgetAPictureLongUndrawnIsDecodedAgainAndOneOnShowIsNot) {
  const auto paint = [&](const char* name, Color4 color) { Testing::writePicture(assets, name, {4, 4, color}); };
  const auto drawPastTheGrace = [&] {
    // The <= draws one frame more than the grace, so a hidden picture is past it when the loop
    // ends.
    for (int frame = 0; frame <= TextureCache::kFramesOfGrace; ++frame) host.draw();
  };
  paint("idle.png", kRed);
  paint("shown.png", kRed);
  Sprite* idle = show(Sprite::create("idle.png"), {50, 50});
  show(Sprite::create("shown.png"), {100, 50});
  // Both pictures must be decoded while their files are still red, or the new colour below would
  // prove nothing.
  host.draw();
  // A picture that is read again gives itself away by its new colour.
  paint("idle.png", kWhite);
  paint("shown.png", kWhite);
  const auto idleColorAfterARest = [&] {
    idle->setVisible(false);
    drawPastTheGrace();
    idle->setVisible(true);
    return screen().at(50, 50);
  };
  // Under the budget even a long rest costs nothing: the old red pixels are still there.
  EXPECT_EQ(idleColorAfterARest(), kRed);

  constexpr int kWidth = 4096;
  // The height is chosen so that this picture alone takes up about the whole budget, which leaves
  // no room for the small ones.
  Testing::writePicture(assets, "huge.png", {kWidth, TextureCache::kBudgetBytes / sizeof(Color4) / kWidth, kWhite});
  show(Sprite::create("huge.png"), {500, 500})->setScale(0.01f);
  EXPECT_EQ(idleColorAfterARest(), kWhite);
  // Still red although its file is white by now: it was drawn in each frame and so was kept.
  EXPECT_EQ(screen().at(100, 50), kRed);
}

TEST_F(Resources, APurgeSparesWhatIsInUse) {
  Testing::writePicture(assets, "unused.png", {1, 1});
  // The result is dropped, so nothing but the cache holds this texture.
  textures.load("unused.png");
  show(Sprite::create("art/red dot.png"), {});
  textures.removeUnusedTextures();
  EXPECT_EQ(textures.find("unused.png"), nullptr);
  EXPECT_NE(textures.find("art/red dot.png"), nullptr);
}

TEST_F(Resources, BackgroundLoadsAnswerOnceUnlessCancelled) {
  assets.write("bad.png", "bad");
  for (const bool onThreads : {false, true}) {
    textures.clear();
    textures.setDecodesAhead(onThreads);
    std::multiset<int> widths;
    const auto note = [&](Texture* texture) { widths.insert(texture ? texture->getPixelsWide() : 0); };
    // This request has an owner and is cancelled below; the four after it have none and must each
    // be answered, though two ask for the same picture under different spellings.
    textures.loadAsync("art/red dot.png", note, this);
    for (const char* path : {"art/red dot.png", "art//red dot.png", "bad.png", "missing.png"}) {
      textures.loadAsync(path, note);
    }
    textures.cancelAsync(this);
    EXPECT_TRUE(widths.empty());

    // Answers come during a step, and on threads after an unknown time, so the loop wats for four
    // but gives up after 10,000 frames.
    for (int frame = 0; frame < 10'000 && widths.size() < 4; ++frame) {
      host.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Two more steps give a cancelled or repeated answer the chance to show up as a fifth entry.
    host.step(2);
    EXPECT_EQ(widths, (std::multiset{0, 0, 30, 30}));
  }
}

TEST_F(Resources, AnAtlasGivesFramesByName) {
  assets.write("art/dots.xml", R"(<atlas picture="red dot.png">
    <frame name="left" width="10" height="20"/><frame name="right" x="10" width="20" height="20"/></atlas>)");
  SpriteFrameCache& frames = SpriteFrameCache::instance();
  ASSERT_TRUE(frames.addSpriteFramesWithFile("art/dots.xml"));
  const RefPtr<SpriteFrame> right = frames.getSpriteFrameByName("right");
  EXPECT_EQ(Sprite::createWithSpriteFrame(right)->getTextureRect(), Rect(10, 0, 20, 20));

  // right is held by the test's own pointer and stays; left is held by the cache alone and goes.
  frames.removeUnusedSpriteFrames();
  EXPECT_EQ(frames.getSpriteFrameByName("left"), nullptr);
  EXPECT_EQ(frames.getSpriteFrameByName("right"), right);
  // Removal by file ignores who holds a frame: right leaves the cache although the test's pointer
  // keeps it alive.
  frames.removeSpriteFramesFromFile("art/dots.xml");
  EXPECT_EQ(frames.getSpriteFrameByName("right"), nullptr);
}

TEST_F(Resources, TheGamesShadersLinkAndABrokenOneIsNamed) {
  const std::string folder = Testing::SourceDir() + "content/shaders/";
  ShaderProgram* program = ShaderProgram::create();
  const auto build = [&](const std::string& fragmentFile) {
    program->reset();
    program->initWithFilenames(folder + "PositionTextureColor.vsh", fragmentFile);
    // OpenGL applies an attribute binding at the next link, and uniforms can be looked up only
    // after it, so the order of these calls matters.
    program->bindAttribLocation(kAttributePosition.Name(), VertexAttribute::Position);
    program->link();
    program->updateUniforms();
    return program->isLinked();
  };
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".fsh") continue;
    EXPECT_TRUE(build(file.path())) << log.text();
    EXPECT_NE(program->getProjectionUniform(), ShaderProgram::kNoUniform);
  }
  EXPECT_FALSE(build(assets.write("broken.fsh", "void main() { nonsense }")));
  EXPECT_TRUE(log.contains("broken.fsh"));
}

}  // namespace
}  // namespace Engine
