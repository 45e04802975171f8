/*
 * The tests run actions on a node and check its state after exactly timed frames. wait() passes
 * its whole time as one frame, so an action must split a long frame correctly among its steps or
 * rounds.
 */
#include "platform/engine/actions.h"

#include "support/engine_fixture.h"

namespace Engine {
namespace {

struct Actions : Testing::EngineTest {
  void wait(double seconds) { host.stepOnce(static_cast<int64_t>(seconds * Host::kMicrosecondsPerSecond)); }

  // Held by a counted reference, so the node can still be examined after an action or a test has
  // removed it from the scene.
  RefPtr<Node> node = show(Node::create(), {});
};

TEST_F(Actions, ASequenceCarriesSpareTimeIntoItsNextStep) {
  Action* fade = FadeOut::create(0.5f);
  node->runAction(Sequence::create({fade, MoveBy::create(1.0f, Vec2(100, 0)), fade->reverse(), RemoveSelf::create()}));
  wait(1);
  EXPECT_EQ(node->getOpacity(), 0);
  // The fade takes 0.5 of the second and the move gets the rest, half of its way.
  EXPECT_EQ(node->getPosition(), Vec2(50, 0));
  node->setPositionY(7);
  wait(1);
  EXPECT_EQ(node->getOpacity(), kOpaque);
  // The move adds to the position, so the y set in between survives.
  EXPECT_EQ(node->getPosition(), Vec2(100, 7));
  EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(Actions, RepeatingGoesOnUntilStoppedByTag) {
  int calls = 0;
  node->runAction(RepeatForever::create(RotateBy::create(0.25f, 180.0f)))->setTag(3);
  node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
  wait(0.625);
  node->stopActionByTag(3);
  wait(1);
  // 0.625 seconds are 2.5 rounds of 180 degrees, and the angle is not wrapped at 360.
  EXPECT_FLOAT_EQ(node->getRotation(), 450);
  // A call takes no time, so its repetition runs once a frame, or it would never finish one.
  EXPECT_EQ(calls, 2);
}

TEST_F(Actions, ACallMayRemoveItsOwnNodeAndNothingFollows) {
  Node* doomed = show(Node::create(), {});
  bool followed = false;
  const auto follow = [&] { return CallFunc::create([&] { followed = true; }); };
  doomed->runAction(Sequence::create({CallFunc::create([=] { doomed->removeFromParent(); }), follow()}));
  doomed->runAction(follow());
  host.step(2);
  EXPECT_FALSE(followed);
  EXPECT_EQ(scene->getChildren().size(), 1u);
}

TEST_F(Actions, WaitOffStageUnlessCleanedUp) {
  node->runAction(ScaleTo::create(1.0f, 3.0f));
  node->removeFromParent(false);
  wait(5);
  scene->addChild(node);
  wait(0.5);
  // The five seconds off stage do not count: halfway from 1 to 3 is 2.
  EXPECT_FLOAT_EQ(node->getScale(), 2);
  node->removeFromParent();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, BlinksLeaveTheNodeVisibleEvenWhenTheyOverlapOrAreStopped) {
  node->runAction(Blink::create(1.0f, 2));
  wait(0.125);
  EXPECT_FALSE(node->isVisible());
  // Started while the first blink hides the node, so it must not take hidden as the state to
  // restore.
  node->runAction(Blink::create(1.0f, 2));
  host.stepSeconds(1.1);
  EXPECT_TRUE(node->isVisible());

  node->runAction(Blink::create(1.0f, 2));
  wait(0.125);
  node->stopAllActions();
  EXPECT_TRUE(node->isVisible());
}

}  // namespace
}  // namespace Engine
