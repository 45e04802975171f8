/*
 * The tests put small plain or quartered pictures on the stage and read back pixels, so that each
 * rule of drawing becomes a colour at a point or a count of pixels. Scene coordinates start at the
 * bottom left, while the rows of an Image run from the top. Helper functions make the pictures and
 * sample the four quarters around a point. Blended colours are compared with a small tolerance,
 * flat ones exactly.
 */
#include <fstream>

#include "platform/engine/canvas.h"
#include "platform/engine/clipping_node.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/layer.h"
#include "platform/engine/nine_patch.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/progress_timer.h"
#include "platform/engine/render_texture.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace Engine {
namespace {

using Testing::Screen;

constexpr Color3 kYellow{255, 255, 0};

// Goes through Trimmed, as a picture with transparent margins needs its full size kept beside the
// cut pixels.
Texture* textureOf(Image image) { return create<Texture>(Texture::Trimmed(std::move(image))); }

Sprite* plainSprite(Color4 color, int side = 20) { return Sprite::createWithTexture(textureOf({side, side, color})); }

/// 40 x 40: red and green above, blue and nothing below.
Sprite* quarteredSprite() {
  Image image(40, 40);
  for (int row = 0; row < 40; ++row) {
    for (int x = 0; x < 40; ++x)
      image.at(x, row) = row < 20 ? Color4(x < 20 ? kRed : kGreen) : x < 20 ? kBlue : Color4();
  }
  return Sprite::createWithTexture(textureOf(image));
}

/// The colours around a point: upper left, upper right, lower left, lower right.
std::vector<Color3> around(const Screen& screen, int x, int y) {
  return {screen.at(x - 10, y + 10), screen.at(x + 10, y + 10), screen.at(x - 10, y - 10), screen.at(x + 10, y - 10)};
}

void expectNear(Color3 actual, Color3 expected) {
  // Blending rounds to whole steps, so a channel may be off by 2.
  for (const auto channel : {&Color3::r, &Color3::g, &Color3::b}) EXPECT_NEAR(actual.*channel, expected.*channel, 2);
}

using Drawing = Testing::EngineTest;

TEST_F(Drawing, HigherZAndLaterChildrenAreOnTopAndNegativeZIsBehindTheParent) {
  Node* first = show(plainSprite(kRed), {50, 50}, 5);
  show(plainSprite(kGreen), {50, 50}, 1);
  EXPECT_EQ(screen().at(50, 50), kRed);
  show(plainSprite(kBlue), {50, 50}, 5);
  EXPECT_EQ(screen().at(50, 50), kBlue);
  scene->reorderChild(first, 6);
  EXPECT_EQ(screen().at(50, 50), kRed);

  Node* child = plainSprite(kYellow);
  // The child is centred on the parent's bottom left corner, (40, 40), and covers 30 to 50. At
  // (45, 45) the two overlap and the parent wins, while (35, 35) belongs to the child alone.
  first->addChild(child, -1);
  EXPECT_EQ(screen().at(45, 45), kRed);
  EXPECT_EQ(screen().at(35, 35), kYellow) << "a child's origin is its parent's bottom left";
  first->setVisible(false);
  EXPECT_EQ(screen().at(35, 35), kBlack);
}

TEST_F(Drawing, SpritesTurnAndScaleAroundTheirAnchorAndFlipInPlace) {
  show(quarteredSprite(), {100, 100});
  // A positive angle turns clockwise: the blue lower left quarter moves to the upper left.
  show(quarteredSprite(), {200, 100})->setRotation(90);
  Sprite* flipped = show(quarteredSprite(), {280, 80});
  flipped->setAnchorPoint(kAnchorBottomLeft);
  flipped->setFlippedX(true);
  Sprite* outside = show(quarteredSprite(), {400, 100});
  // An anchor of -1 puts the picture one width to the right of its position. Doubled in size it is
  // 80 wide, so its left edge is at 400 + 80 = 480.
  outside->setAnchorPoint({-1, 0});
  outside->setScale(2);

  const Screen drawn = screen();
  EXPECT_EQ(around(drawn, 100, 100), (std::vector{kRed, kGreen, kBlue, kBlack}));
  EXPECT_EQ(around(drawn, 200, 100), (std::vector{kBlue, kRed, kBlack, kGreen}));
  EXPECT_EQ(around(drawn, 300, 100), (std::vector{kGreen, kRed, kBlack, kBlue}));
  EXPECT_EQ(around(drawn, 520, 140), (std::vector{kRed, kGreen, kBlue, kBlack}));
  EXPECT_EQ(outside->getBoundingBox(), Rect(480, 100, 80, 80));
  // Back through position and scale: (500 - 480) / 2 = 10 and (120 - 100) / 2 = 10.
  EXPECT_EQ(outside->convertToNodeSpace({500, 120}), Vec2(10, 10));
}

TEST_F(Drawing, TransparentMarginsKeepTheirRoom) {
  Image image(100, 60);
  image.at(10, 5) = kRed;
  Sprite* sprite = show(Sprite::createWithTexture(textureOf(image)), {50, 30});
  EXPECT_EQ(sprite->getContentSize(), Size(100, 60));
  // Row 5 from the top of 60 is y = 59 - 5 = 54. Flipping mirrors within the full width, so x
  // becomes 99 - 10 = 89.
  EXPECT_EQ(screen().at(10, 54), kRed);
  sprite->setFlippedX(true);
  EXPECT_EQ(screen().at(89, 54), kRed);
  EXPECT_EQ(screen().count(kBlack, {0, 0, 100, 60}), 100 * 60 - 1);
}

TEST_F(Drawing, ATextureRectangleCutsABarShort) {
  Sprite* bar = show(quarteredSprite(), {0, 0});
  bar->setAnchorPoint(kAnchorBottomLeft);
  for (const int width : {30, 20, 0}) {
    // The left edge stays put and the right is cut. At 30 there are 10 columns of green left, at
    // 20 none, and at 0 nothing is drawn.
    bar->setTextureRect({0, 0, static_cast<float>(width), 40});
    EXPECT_EQ(screen().count(kGreen, {0, 0, 50, 50}), std::max(width - 20, 0) * 20);
    EXPECT_EQ(screen().count(kRed, {0, 0, 50, 50}), std::min(width, 20) * 20);
  }
}

TEST_F(Drawing, BlendsCombineWithWhatIsBeneath) {
  scene->addChild(LayerColor::create({100, 100, 100, kOpaque}));
  Sprite* sprite = show(plainSprite({128, 0, 64, kOpaque}), {50, 50});
  // The ground is 100 in each channel. For the red of 128, screen gives 128 + 100 - 128 * 100 /
  // 255 = 178, dodge 100 + 50 = 150 and multiply 50.
  const std::pair<BlendFunc, Color3> cases[] = {{kBlendNormal, {128, 0, 64}},
                                                {kBlendAdditive, {228, 100, 164}},
                                                {kBlendScreen, {178, 100, 139}},
                                                {kBlendDodge, {150, 100, 125}},
                                                {kBlendMultiply, {50, 0, 25}}};
  for (const auto& [blend, expected] : cases) {
    sprite->setBlendFunc(blend);
    expectNear(screen().at(50, 50), expected);
  }

  // The loop leaves multiply set, which could not lift 100 to 178, so setTexture() must bring back
  // normal blending. Half-opaque red then gives 128 + 50 in red and 50 elsewhere.
  sprite->setTexture(textureOf({20, 20, kWhite}));
  sprite->setColor(kRed);
  sprite->setOpacity(128);
  expectNear(screen().at(50, 50), {178, 50, 50});
}

TEST_F(Drawing, OpacityReachesChildrenOnlyWhereItCascades) {
  Node* parent = show(Node::create(), {50, 50});
  parent->addChild(plainSprite(kWhite));
  parent->setOpacity(100);
  EXPECT_EQ(screen().at(50, 50), kWhite);
  parent->setCascadeOpacityEnabled(true);
  expectNear(screen().at(50, 50), {100, 100, 100});
}

TEST_F(Drawing, ClipsNestAndEndWithTheirNode) {
  DrawNode* stencil = DrawNode::create();
  stencil->drawSolidRect({0, 0, 100, 100}, kWhite);
  ClippingNode* outer = show(ClippingNode::create(stencil), {100, 100});
  Node* inner = Node::create();
  inner->setContentSize({100, 100});
  inner->setPosition(70, 70);
  inner->setClipsToBounds(true);
  inner->addChild(plainSprite(kGreen, 600));
  outer->addChild(plainSprite(kRed, 600));
  outer->addChild(inner);
  show(plainSprite(kBlue), {500, 500});

  const Screen drawn = screen();
  const Rect corner(0, 0, 520, 520);
  // The stencil spans 100 to 200 and the inner node 170 to 270, so only 30 x 30 is inside both.
  // The blue sprite comes later and must be whole, which shows that the clips have ended.
  EXPECT_EQ(drawn.count(kGreen, corner), 30 * 30);
  EXPECT_EQ(drawn.count(kRed, corner), 100 * 100 - 30 * 30);
  EXPECT_EQ(drawn.count(kBlue, corner), 20 * 20);
}

TEST_F(Drawing, ANinePatchKeepsItsBordersAndItsSize) {
  Image image(12, 12, kRed);
  for (int row = 4; row < 8; ++row) std::fill_n(&image.at(4, row), 4, kGreen);
  NinePatch* patch = show(NinePatch::create(), {100, 100});
  // The size is set before the texture, which must not replace it with its own 12 x 12.
  patch->setContentSize({108, 58});
  patch->setTexture(textureOf(image));

  // The borders stay 4 wide, leaving 108 - 8 = 100 by 58 - 8 = 50 for the stretched middle.
  EXPECT_EQ(screen().count(kGreen, {0, 0, 200, 200}), 100 * 50);
  EXPECT_EQ(screen().count(kRed, {0, 0, 200, 200}), 108 * 58 - 100 * 50);
}

TEST_F(Drawing, AProgressTimerSweepsFromTwelveOClock) {
  ProgressTimer* timer = show(ProgressTimer::create(plainSprite(kRed, 40)), {100, 100});
  EXPECT_EQ(screen().count(kRed, {50, 50, 100, 100}), 0);
  timer->setPercentage(25);
  EXPECT_EQ(around(screen(), 100, 100), (std::vector{kBlack, kRed, kBlack, kBlack}));
  timer->setReverseDirection(true);
  timer->setPercentage(75);
  // Three quarters counterclockwise leave out just the upper right one.
  EXPECT_EQ(around(screen(), 100, 100), (std::vector{kRed, kBlack, kRed, kRed}));
  // Anything above 100 counts as full.
  timer->setPercentage(250);
  EXPECT_EQ(screen().count(kRed, {50, 50, 100, 100}), 40 * 40);
}

TEST_F(Drawing, ARenderTextureCanMaskOnePictureByAnother) {
  Sprite* mask = quarteredSprite();
  Sprite* picture = plainSprite(kYellow, 40);
  // The mask replaces what is in the target, alpha included. The picture is then multiplied by
  // that alpha and keeps nothing of the mask's colours, so the mask has to be drawn first.
  mask->setBlendFunc(kBlendReplace);
  picture->setBlendFunc({BlendFactor::DstAlpha, BlendFactor::Zero});
  RenderTexture* target = RenderTexture::create(40, 40);
  target->begin();
  for (Sprite* sprite : {mask, picture}) {
    sprite->setPosition(20, 20);
    target->drawNode(sprite);
  }
  target->end();

  scene->addChild(LayerColor::create(kBlue));
  show(target, {100, 100});
  // The empty quarter of the mask leaves a hole through which the blue layer shows.
  EXPECT_EQ(around(screen(), 100, 100), (std::vector{kYellow, kYellow, kYellow, kBlue}));
}

TEST_F(Drawing, StoppedParticlesLiveOutTheirLives) {
  ParticleSettings settings{.rate = 60, .life = {0.5f, 0}, .speed = {200, 0}, .endColor = kWhite};
  ParticleSystem* spray = show(ParticleSystem::create(textureOf({8, 8, kRed}), settings), {100, 100});
  host.stepSeconds(1);
  // 60 a second, each living half a second, makes 30 alive at a time.
  EXPECT_NEAR(spray->getParticleCount(), 30, 1);
  spray->stopSystem();
  host.stepSeconds(0.25);
  // The youngest are now 0.25 seconds old and have flown 200 * 0.25 = 50, so the stream reaches
  // from 50 to 100 above the source: nothing at 20, red at 75.
  EXPECT_EQ(screen().at(100, 120), kBlack);
  EXPECT_EQ(screen().at(100, 175), kRed);
  host.stepSeconds(0.3);
  EXPECT_EQ(spray->getParticleCount(), 0);
}

TEST_F(Drawing, ADebugRectangleLastsOneFrame) {
  director.drawDebugRect({100, 140, 40, -40}, kRed, 2);
  // The negative height extends downwards from 140 to 100. The line of 2 lies half outside and
  // half inside the edge of 40, hence 42 and 38.
  EXPECT_EQ(screen().count(kRed, {0, 0, 200, 200}), 42 * 42 - 38 * 38);
  host.step();
  EXPECT_EQ(screen().count(kRed, {0, 0, 200, 200}), 0);
}

struct Letterbox : Testing::EngineTest {
  // The design area of 1136 x 640 fits at half size, 568 x 320, which leaves bars of 100 above and
  // below.
  static constexpr Host::PixelSize kFrame{568, 520};
  Letterbox() : EngineTest({.frameSize = kFrame}) {}
};

TEST_F(Letterbox, ShowsTheWholeDesignAreaAndNothingBeyondIt) {
  show(LayerColor::create(kRed, {3000, 3000}), {-500, -500});
  show(LayerColor::create(kGreen, {20, 20}), {1116, 620});

  const Screen drawn = screen();
  EXPECT_EQ(drawn.count(kBlack, {0, 0, 568, 520}), 568 * 200);
  // The green square fills the design's upper right corner. At half size it is 10 x 10, starting
  // at 1116 / 2 = 558 and 100 + 620 / 2 = 410.
  EXPECT_EQ(drawn.count(kGreen, {558, 410, 10, 10}), 100);
  // Frame points count from the top: y = 100 is the lower edge of the upper bar and so the
  // design's top, 640.
  EXPECT_EQ(frameToDesign({568, 100}, kFrame), Vec2(1136, 640));
  EXPECT_EQ(frameToDesign({100, 640}, {1336, 640}), Vec2(0, 0));
}

TEST_F(Drawing, AScreenshotIsAJpegWhenItsNameSaysSoAndAPngOtherwise) {
  show(quarteredSprite(), {100, 100});
  const Image shown = host.screenshot();
  const Testing::TempDir folder;
  for (const char* name : {"shot.png", "shot.jpg"}) {
    ASSERT_TRUE(host.saveScreenshot(folder.path(name)));
    const std::optional<Image> saved = Image::load(folder.path(name));
    ASSERT_TRUE(saved) << name;
    EXPECT_EQ(saved->width, shown.width);
    EXPECT_EQ(saved->height, shown.height);
    // The red quarter, away from its edges, where a JPEG keeps the colour.
    const int row = shown.height - 115;
    expectNear(saved->at(90, row).rgb(), shown.at(90, row).rgb());
  }
  std::ifstream jpeg(folder.path("shot.jpg"), std::ios::binary);
  std::string start(3, '\0');
  jpeg.read(start.data(), 3);
  // These three bytes open a JPEG file. Loading alone would not show which format was written.
  EXPECT_EQ(start, "\xff\xd8\xff");
}

}  // namespace
}  // namespace Engine
