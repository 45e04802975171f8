/*
 * The tests follow scenes and the application through their lives by means of a diary. Witness
 * layers, scene callbacks and application hooks append short notes to one string, and the tests
 * compare it with the expected order after stepping the host. enter() only requests a scene, and
 * the change itself comes with a later step. Screen colours show how far a transition has got.
 */
#include "platform/engine/actions.h"
#include "platform/engine/application.h"
#include "platform/engine/layer.h"
#include "platform/host/entropy.h"
#include "platform/host/main_thread.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

/// A coloured layer that notes its life in a diary.
class Witness : public LayerColor {
 public:
  // The diary is kept by reference and written to even by the destructor, so it must outlive the
  // layer.
  Witness(std::string& diary, std::string name) : m_diary(diary) { setName(name); }
  ~Witness() override { note("dies"); }
  void onEnter() override { note("enters"); }
  void onEnterTransitionDidFinish() override { note("arrives"); }
  void onExit() override { note("exits"); }

 private:
  void note(const char* what) { m_diary += getName() + " " + what + ";"; }
  std::string& m_diary;
};

struct Diary {
  // Reading empties the diary, so each expectation covers only what has happened since the last
  // one.
  std::string read() { return std::exchange(diary, {}); }

  /// As the game does it: the layer is added after the scene has been handed over.
  void enter(const std::string& name, Transition transition = {}, Color3 color = kRed) {
    Scene* scene = Scene::create();
    // The name is copied into the callback, which may run long after the caller's string has gone.
    scene->setTransitionFinishedCallback([=, this] { diary += name + " is told;"; });
    Director::instance().replaceScene(scene, transition);
    auto* layer = create<Witness>(diary, name);
    layer->initWithColor(color);
    scene->addChild(layer);
  }

  std::string diary;
};

// Diary comes first among the bases and is therefore destroyed last, after the engine whose layers
// still write their deaths into it.
struct Scenes : Diary, Testing::EngineTest {
  Scenes() {
    enter("a");
    host.step();
    read();
  }
};

TEST_F(Scenes, ACutHappensAtTheEndOfTheFrame) {
  enter("b");
  EXPECT_EQ(read(), "");
  host.step();
  EXPECT_EQ(read(), "a exits;b enters;a dies;b arrives;b is told;");
}

TEST_F(Scenes, AFadeGoesThroughItsColourAndKeepsTheOldSceneToTheEnd) {
  enter("b", Transition::fade(1, kWhite), kBlue);
  host.step();
  EXPECT_EQ(screen().at(5, 5), kRed);
  host.stepOnce(500'000);
  EXPECT_EQ(screen().at(5, 5), kWhite);
  // Both scenes are on stage during the fade: b has entered, but a does not exit before the end.
  EXPECT_EQ(read(), "b enters;");
  host.stepOnce(500'000);
  EXPECT_EQ(screen().at(5, 5), kBlue);
  EXPECT_EQ(read(), "a exits;a dies;b arrives;b is told;");
  EXPECT_FALSE(director.isChangingScene());
}

TEST_F(Scenes, AWipeUncoversTheNewSceneCounterClockwise) {
  enter("b", Transition::radialWipe(1), kBlue);
  host.step();
  host.stepOnce(250'000);
  const Testing::Screen drawn = screen();
  // A quarter of the time uncovers a quarter of the 1136 x 640 screen. Going counterclockwise from
  // the top, that is the upper left one.
  EXPECT_EQ(drawn.count(kBlue, {0, 320, 568, 320}), 568 * 320);
  EXPECT_EQ(drawn.count(kRed), 568 * 320 * 3);
}

TEST_F(Scenes, ASceneThatIsReplacedBeforeTheFrameEndsNeverEnters) {
  enter("b");
  enter("c");
  host.step();
  // The scene b gets no callback and no hooks but its death, which comes after the change to c is
  // complete.
  EXPECT_EQ(read(), "a exits;c enters;a dies;c arrives;c is told;b dies;");
}

TEST_F(Scenes, AReplacementDuringAFadeEndsInTheLastSceneWithoutAJump) {
  // The first time falls in the half where the old scene fades out, the second in the half where
  // the new one appears.
  for (const int64_t elapsed : {250'000, 750'000}) {
    enter("b", Transition::fade(1), kBlue);
    host.step();
    host.stepOnce(elapsed);
    const Color3 before = screen().at(5, 5);
    enter("c", Transition::fade(1));
    host.step();
    // The second fade must take up the colour that the first had reached.
    EXPECT_EQ(screen().at(5, 5), before);
    EXPECT_EQ(diary.find("dies"), std::string::npos) << "the game may still point into the old scenes";

    host.stepSeconds(1);
    const std::string story = read();
    EXPECT_NE(story.find("b exits;"), std::string::npos);
    EXPECT_NE(story.find("b dies;"), std::string::npos);
    EXPECT_EQ(story.find("b arrives;"), std::string::npos);
    EXPECT_TRUE(story.ends_with("c arrives;c is told;")) << story;
  }
}

TEST_F(Scenes, ANodeAddedLaterEntersAtOnceAndOutlivesItsRemovalByAFrame) {
  Node* late = create<Witness>(diary, "late");
  director.getRunningScene()->addChild(late);
  host.step();
  late->removeFromParent();
  // Entering and exiting are immediate, but the layer lives on until the next step, so pointers to
  // it hold for the rest of the frame.
  EXPECT_EQ(read(), "late enters;late arrives;late exits;");
  host.step();
  EXPECT_EQ(read(), "late dies;");
}

struct Game : Application, Diary {
  bool onLaunch() override {
    enter("a", Transition::fade(1));
    return true;
  }
  void onEnterBackground() override {
    diary += "background;";
    Director::instance().stopAnimation();
  }
  void onEnterForeground() override {
    diary += "foreground;";
    Director::instance().startAnimation();
  }
  void OnFrame() override { diary += "frame;"; }
  void OnEnd() override { diary += "end;"; }
};

TEST(LifeCycle, HooksComeInOrderInEveryRunOfAProcess) {
  // The second run shows that the shared Director and the queue of posted work start afresh.
  for (int run = 0; run < 2; ++run) {
    Game game;
    Host::Windowless host(&game);
    host.enterForeground();
    host.step();
    // The first scene has none to fade from, so it arrives in its first frame in spite of the
    // one-second transition.
    EXPECT_EQ(game.read(), "frame;a enters;a arrives;a is told;");
    EXPECT_EQ(host.screenshot().at(5, 5), Color4(kRed));

    Director::instance().getRunningScene()->runAction(CallFunc::create([&] { game.diary += "action;"; }));
    Host::postToMainThread([&] { game.diary += "posted;"; });
    host.enterBackground();
    // Frames in the background run neither actions nor posted work. Both wait for the first frame
    // after the return.
    host.step(3);
    host.enterForeground();
    host.step();
    EXPECT_EQ(game.read(), "background;foreground;frame;action;posted;");

    // Work still queued when the end is asked for is dropped.
    Host::postToMainThread([&] { game.diary += "too late;"; });
    Director::instance().end();
    host.step(3);
    host.quit();
    EXPECT_EQ(game.read(), "end;a exits;a dies;");
  }
}

TEST(LifeCycle, ARunWithoutAWindowRepeatsExactlyAndDrawsNothingUnasked) {
  const auto play = [](uint32_t seed) {
    Host::Windowless host(nullptr, {.seed = seed, .wallClockSeconds = 86'399});
    host.step(60);
    // 60 frames of 16'667 microseconds make 1.00002 seconds, just enough to carry a clock at
    // 86'399 seconds over the 86'400 of a full day.
    EXPECT_EQ(Host::monotonicMicroseconds(), 60 * 16'667);
    EXPECT_EQ(Host::localDate().dayOfYear, 1);
    EXPECT_FALSE(Director::instance().hasRenderer());
    return Host::entropy();
  };
  const uint32_t first = play(7);
  EXPECT_NE(play(8), first);
  EXPECT_EQ(play(7), first);
}

}  // namespace
}  // namespace Engine
