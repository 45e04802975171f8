/*
 * Drives the event dispatcher through the fixture's simulated host and compares what the listeners
 * heard with an expected string. Each listener appends a short mark to the shared string heard, so
 * one comparison covers who was called, in which order and who was passed over. Touches, keys and
 * text go in through host, scenes change through director, and tap() hands back the marks gathered
 * so far and clears them. A listener's answer decides whether it also gets the end of a touch and
 * whether nodes below it hear of it.
 */
#include "platform/engine/layer.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

struct Input : Testing::EngineTest {
  // Decline hears the start of a touch but not its end or cancellation; Claim gets those too and
  // still lets nodes below hear the touch; Swallow claims it and stops it there.
  enum class Answer { Decline, Claim, Swallow };

  /// Adds a node that notes "a+" when a touch begins, "a-" when it ends and "a!" when it is cancelled.
  Node* listen(Node* parent, const std::string& name, Answer answer, int zOrder = 0, std::function<void()> then = {}) {
    TouchListener* listener = TouchListener::create();
    listener->swallowsTouches = answer == Answer::Swallow;
    listener->onTouchBegan = [=, this](Touch*, Event*) {
      heard += name + "+";
      if (then) then();
      return answer != Answer::Decline;
    };
    listener->onTouchEnded = [=, this](Touch*, Event*) { heard += name + "-"; };
    listener->onTouchCancelled = [=, this](Touch*, Event*) { heard += name + "!"; };
    Node* node = Node::create();
    node->addListener(listener);
    parent->addChild(node, zOrder);
    return node;
  }

  void listenToAll() {
    MultiTouchListener* listener = MultiTouchListener::create();
    listener->onTouchesBegan = [this](const Touches&, Event*) { heard += "all+"; };
    listener->onTouchesEnded = [this](const Touches&, Event*) { heard += "all-"; };
    // The high z-order puts this node above the others, so being heard last comes from the kind of
    // listener, not from its place in the tree.
    show(Node::create(), {}, 1000)->addListener(listener);
  }

  void listenToKeys() {
    KeyListener* listener = KeyListener::create();
    listener->onKeyPressed = [this](KeyCode key, Event*) { heard += std::to_string(static_cast<int>(key)) + "+"; };
    listener->onKeyReleased = [this](KeyCode key, Event*) { heard += std::to_string(static_cast<int>(key)) + "-"; };
    scene->addListener(listener);
  }

  // The result includes marks made before the tap, which several tests use to check earlier input
  // in the same comparison.
  std::string tap() {
    host.tap({10, 10});
    return std::exchange(heard, {});
  }

  std::string heard;
};

TEST_F(Input, TheTopmostNodeHearsFirstAndAllAtOnceListenersLast) {
  listenToAll();
  Node* a = listen(scene, "a", Answer::Claim, 2);
  listen(scene, "b", Answer::Decline, 1)->setVisible(false);
  listen(scene, "c", Answer::Decline, 1);
  listen(a, "over", Answer::Decline);
  listen(a, "under", Answer::Decline, -1);
  // c was added after b at the same z-order and so hears first; b hears although it is invisible.
  EXPECT_EQ(tap(), "over+a+under+c+b+all+a-all-");
}

TEST_F(Input, ASwallowedTouchReachesNobodyElseWhileAnotherFingerDoes) {
  listenToAll();
  listen(scene, "low", Answer::Decline);
  host.touchDown({}, 1);
  listen(scene, "top", Answer::Swallow);
  // low+all+ comes from finger 1, which went down before top existed; the tap itself adds just
  // top+top-.
  EXPECT_EQ(tap(), "low+all+top+top-");
  host.touchUp({}, 1);
  EXPECT_EQ(heard, "all-");
}

TEST_F(Input, ListenersAndNodesMayComeAndGoDuringADispatch) {
  Node* spared = listen(scene, "spared", Answer::Claim);
  listen(spared, "child", Answer::Claim);
  Node* doomed = listen(scene, "doomed", Answer::Claim);
  Node* actor = nullptr;
  actor = listen(scene, "actor", Answer::Claim, 0, [&] {
    spared->removeAllListeners();
    doomed->removeFromParent();
    actor->removeFromParent();
    listen(scene, "new", Answer::Decline);
  });
  // spared loses its listener but stays in the tree, so its child still hears. actor is gone
  // before the touch ends, so no actor- follows, and new has to wait for the next tap.
  EXPECT_EQ(tap(), "actor+child+child-");
  EXPECT_EQ(tap(), "new+child+child-");
}

TEST_F(Input, SwitchedOffItDeliversNothingAndLeavesNoTouchHanging) {
  listen(scene, "a", Answer::Swallow);
  listenToKeys();
  host.touchDown({});
  director.getEventDispatcher().setEnabled(false);
  host.touchUp({});
  host.pressKey(KeyCode::Back);
  // Switching off cancels the held touch at once, hence a!; the release, the key and this tap add
  // nothing.
  EXPECT_EQ(tap(), "a+a!");
  director.getEventDispatcher().setEnabled(true);
  EXPECT_EQ(tap(), "a+a-");
}

TEST_F(Input, KeysDoNotRepeatAndAreReleasedWhenTheWindowGoes) {
  listenToKeys();
  host.keyDown(KeyCode::S);
  host.keyDown(KeyCode::S);
  host.enterBackground();
  host.keyUp(KeyCode::S);
  // The second keyDown adds no mark, and going to the background releases the key, so the late
  // keyUp finds nothing to release.
  EXPECT_EQ(heard, "142+142-");
}

TEST_F(Input, TheTextFocusTakesEveryKeyButBack) {
  struct Field final : TextInputTarget {
    void onTextTyped(std::string_view utf8) override { text += utf8; }
    void onBackspace() override { text.pop_back(); }
    void onReturn() override { text += '.'; }
    std::string text;
  };
  listenToKeys();
  {
    Field field;
    director.getEventDispatcher().setTextFocus(&field);
    host.pressKey(KeyCode::A);
    host.typeText("ab");
    host.typeBackspace();
    host.pressKey(KeyCode::Enter);
    host.pressKey(KeyCode::Back);
    EXPECT_EQ(field.text, "a.");
  }
  // The field died while it had the focus, and keys reach the listeners again without a call to
  // clear it.
  host.pressKey(KeyCode::A);
  EXPECT_EQ(heard, "6+6-124+124-");
}

TEST_F(Input, ALayerSwallowsUntilItIsToldOtherwise) {
  listen(scene, "a", Answer::Decline);
  Layer* layer = show(Layer::create(), {});
  layer->setTouchEnabled(true, Layer::TouchMode::OneByOne);
  layer->setTouchEnabled(true, Layer::TouchMode::OneByOne);
  EXPECT_EQ(layer->getListeners().size(), 1u);
  EXPECT_EQ(tap(), "");
  layer->setSwallowsTouches(false);
  EXPECT_EQ(tap(), "a+");
}

// How a tool asks which node takes a tap, without putting the tree on stage, where its classes would start to run.
TEST_F(Input, ATreeOffStageIsAskedAsTheRunningSceneWouldBeAndLetGoAtOnce) {
  const RefPtr<Node> tree = Node::create();
  Node* top = listen(tree, "top", Answer::Claim, 2);
  listen(top, "over", Answer::Decline);
  Node* middle = listen(tree, "middle", Answer::Swallow, 1);
  listen(tree, "low", Answer::Claim);

  std::vector<Node*> claimants;
  for (const RefPtr<Node>& node : EventDispatcher::claimantsOfTouchAt(*tree, {10, 10}, [&] { heard += "|"; }))
    claimants.push_back(node);
  // over declined, so it is neither cancelled nor a claimant. The callback's mark falls between
  // the last answer and the cancellations, and low lies below the swallowing node.
  EXPECT_EQ(std::exchange(heard, {}), "over+top+middle+|top!middle!");
  EXPECT_EQ(claimants, (std::vector<Node*>{top, middle}));

  scene->addChild(tree);
  EXPECT_EQ(tap(), "over+top+middle+top-middle-");
}

TEST_F(Input, NoTouchCrossesAChangeOfScene) {
  listen(scene, "old", Answer::Swallow);
  host.touchDown({}, 1);
  Scene* next = Scene::create();
  listen(next, "new", Answer::Swallow);
  director.replaceScene(next, Transition::fade(0.25f));
  host.step();
  host.touchUp({}, 1);
  // Neither the release nor a tap during the fade is heard by either scene, and the old one gets
  // no cancellation.
  EXPECT_EQ(tap(), "old+");
  host.stepSeconds(0.25);
  EXPECT_EQ(tap(), "new+new-");
}

}  // namespace
}  // namespace Engine
