/*
 * Runs timelines declared in a small layout on a host that is stepped by hand, and compares what
 * the nodes, the delegate and the log show afterwards. The fixture's listener is both the owner
 * whose bound selector the layout calls and the delegate that hears of completions, so a single
 * list holds calls and completions in the order they came.
 */
#include <gmock/gmock.h>

#include "layout_fixture.h"
#include "platform/engine/layer.h"
#include "platform/engine/particle_system.h"
#include "platform/layout/bindings.h"
#include "platform/layout/track.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Listener : Layer, LayoutTarget, TimelineDelegate {
  void DeclareBindings(Bindings& bind) override {
    bind.Selector("onKey", [this] {
      heard.push_back("key");
      if (onKey) onKey();
    });
  }
  void completedAnimationSequenceNamed(const char* name) override { heard.push_back(name); }

  std::vector<std::string> heard;
  std::function<void()> onKey;
};

class Timelines : public Testing::LayoutTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(load(R"(<layout>
      <node id="box" at="10, 20"><track in="slide" offset="0: -10, 0; 1: 90, 0" visible="0: false; 0.5: true"/></node>
      <node id="fan"><loop rotation="0: 0; 1: 360"/></node>
      <particles id="sparks" burst="5" emit="false"><track in="slide" emit="0.5: true"/></particles>
      <timeline name="state"><track node="root box" scale="2"/></timeline>
      <timeline name="keyed" length="0.2" next="state"><call time="0" on="owner.onKey"/></timeline>
      <timeline name="pulse" loop="true"><call time="0.2" on="owner.onKey"/></timeline>
    </layout>)",
                     listener))
        << log.text();
    timelines->setDelegate(listener);
  }

  // Set up with the fixture, before SetUp runs, because load takes it as the owner that
  // "owner.onKey" refers to.
  Listener* listener = show(create<Listener>(), {});
};

TEST_F(Timelines, FirstKeysApplyAtOnceAndTheRestInTime) {
  Node* box = named("box");
  timelines->run("slide");
  // The offset is added to the node's own place: 10 - 10 = 0, before a frame has passed.
  EXPECT_EQ(box->getPosition(), Vec2(0, 20));
  EXPECT_FALSE(box->isVisible());
  host.step(15);
  // Fifteen frames are a quarter of a second, so the offset is -10 + 100 * 0.25 = 15 and the box
  // stands at 10 + 15.
  EXPECT_NEAR(box->getPositionX(), 25, 0.1);
  EXPECT_EQ(named<ParticleSystem>("sparks")->getParticleCount(), 0);
  host.step(20);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(named<ParticleSystem>("sparks")->getParticleCount(), 5);

  box->setVisible(false);
  host.step(40);
  EXPECT_EQ(box->getPosition(), Vec2(100, 20));
  EXPECT_FALSE(box->isVisible()) << "a track that is over leaves the node to the code";
  // After 75 frames the loop has turned by 1.25 * 360 = 450 degrees, which reads as 90.
  EXPECT_NEAR(named("fan")->getRotation(), 90, 0.5);
}

TEST_F(Timelines, CompletionComesOnceFromTheSchedulerAndNotWhenInterrupted) {
  int callbacks = 0;
  timelines->setCompletionCallback([&] {
    // The callback replaces itself while it is being called; the later completions must then leave
    // the count at 1.
    timelines->setCompletionCallback({});
    EXPECT_FALSE(timelines->isRunning());
    ++callbacks;
  });
  timelines->run("slide");
  host.step(30);
  timelines->run("state");
  EXPECT_EQ(root->getScale(), 2);
  // Even a timeline without a length does not complete inside run; the delegate hears of it in a
  // later step, hidden root or not.
  EXPECT_THAT(listener->heard, ElementsAre());
  root->setVisible(false);
  host.stepSeconds(2);
  timelines->run("keyed");
  // A name that is not found leaves "keyed" running, and it still goes on to "state".
  EXPECT_FALSE(timelines->run("unknown"));
  host.stepSeconds(1);
  EXPECT_THAT(listener->heard, ElementsAre("state", "key", "keyed", "state"));
  EXPECT_EQ(callbacks, 1);
}

TEST_F(Timelines, ALoopRepeatsItsCallsAndNeverCompletes) {
  timelines->run("pulse");
  host.stepSeconds(0.7);
  // The loop is as long as its last key, so the calls fall at 0.2, 0.4 and 0.6.
  EXPECT_THAT(listener->heard, ElementsAre("key", "key", "key"));
}

TEST_F(Timelines, ALoopOfAPropertyThatTheNodeLacksIsReportedAndChangesNothing) {
  Node* plain = named("box");
  ASSERT_TRUE(plain);
  const Track::Key on{.numbers = {1, 0, 0}};
  for (const auto property : {Track::Property::Enabled, Track::Property::Image, Track::Property::Emit}) {
    loopTracks(*plain, {Track{property, {on, {.time = 1}}}});
  }
  host.stepSeconds(0.5);
  for (const char* property : {"enabled", "image", "emit"}) {
    EXPECT_TRUE(log.contains(std::string("\"box\" has no property ") + property)) << log.text();
  }
  EXPECT_TRUE(plain->isVisible());
}

TEST_F(Timelines, ACallMayStartAnotherTimelineOrRemoveTheLayout) {
  listener->onKey = [&] { timelines->run("slide"); };
  timelines->run("keyed");
  host.stepSeconds(1.2);
  // The call at time 0 interrupts "keyed", so neither its completion nor the "state" after it is
  // heard.
  EXPECT_THAT(listener->heard, ElementsAre("key", "slide"));

  listener->onKey = [&] { root->removeFromParent(); };
  timelines->run("keyed");
  host.stepSeconds(1);
  EXPECT_THAT(listener->heard, ElementsAre("key", "slide", "key"));
  EXPECT_FALSE(timelines->run("state")) << "the timelines went with their root";
}

}  // namespace
}  // namespace Engine
