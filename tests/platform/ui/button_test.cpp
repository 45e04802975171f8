/*
 * Loads or builds small scenes with buttons, controls, toggles and edit boxes, feeds them touches
 * and keys through a windowless host, and checks which callbacks came and what the screen shows.
 * Most tests share the layout fixture and its host. The scene change test builds its own
 * application and host for each way of tapping, because it needs a game that can report a queued
 * change.
 */
#include <gmock/gmock.h>

#include <functional>
#include <tuple>

#include "../layout/layout_fixture.h"
#include "platform/engine/application.h"
#include "platform/ui/control_button.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/menu.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Buttons = Testing::LayoutTest;

constexpr Vec2 kMiddle = kDesignSize.center();
constexpr Vec2 kFarAway{5, 5};

TEST_F(Buttons, TheTopmostOneThatIsEnabledAndInSightTakesTheTap) {
  ASSERT_TRUE(load(R"(<layout>
    <button id="floor" size="100%"/>
    <menu id="menu"><button id="listed" image="red.png"/></menu>
    <layer id="group"><button id="lone" image="red.png"/></layer>
    <clip size="10,10"><button id="clipped" size="4000"/></clip></layout>)"));
  std::vector<std::string> taps;
  for (const char* name : {"floor", "listed", "lone", "clipped"}) {
    named<MenuItem>(name)->setCallback([&](Ref* sender) { taps.push_back(static_cast<Node*>(sender)->getName()); });
  }
  // The clipped button is last in the layout and huge, but its clip of 10 x 10 cuts it off here,
  // so "lone" gets the tap.
  host.tap(kMiddle);
  // A press that is let go away from the button calls nothing, so this adds no entry to the list.
  drag(kMiddle, kFarAway);
  named("group")->setVisible(false);
  host.tap(kMiddle);
  named<Button>("listed")->setEnabled(false);
  host.tap(kMiddle);
  named<Button>("listed")->setEnabled(true);
  // Without its listeners the menu no longer passes taps to "listed", although the button is
  // enabled again, and the floor beneath gets this one.
  named("menu")->removeAllListeners();
  host.tap(kMiddle);
  EXPECT_THAT(taps, ElementsAre("lone", "listed", "floor", "floor"));
}

TEST_F(Buttons, ShowTheLookOfTheirState) {
  ASSERT_TRUE(load("<layout><button id='b' image='red.png' pressed='blue.png' size='200,100'/></layout>"));
  EXPECT_EQ(screen().count(kRed), 200 * 100);
  host.touchDown(kMiddle);
  EXPECT_EQ(screen().at(kMiddle.x, kMiddle.y), kBlue);
  host.touchUp(kMiddle);
  named<MenuItemImage>("b")->setNormalImage(Sprite::create("blue.png"));
  // The replacement picture fills the size given in the layout, as the first one did.
  EXPECT_EQ(screen().count(kBlue), 200 * 100);
  named<Button>("b")->setEnabled(false);
  // No picture is given for the disabled state: the normal one is drawn with its blue near 145.
  EXPECT_NEAR(screen().at(kMiddle.x, kMiddle.y).b, 145, 2);
}

TEST_F(Buttons, AControlReportsEveryStepUnlessDisabled) {
  ASSERT_TRUE(load("<layout><control id='c' image='red.png'/></layout>"));
  std::vector<int> events;
  named<Control>("c")->setHandler([&](Ref*, ControlEvent event) { events.push_back(static_cast<int>(event)); });
  host.touchDown(kMiddle);
  // The four moves stay inside, leave, go on outside and come back, which gives 2, 16, 4 and 8 in
  // that order.
  for (Vec2 point : {kMiddle + Vec2(1, 0), kFarAway, kFarAway * 2, kMiddle}) host.touchMove(point);
  host.touchUp(kMiddle);
  host.touchDown(kMiddle);
  host.touchCancel();
  named<Control>("c")->setEnabled(false);
  host.tap(kMiddle);
  // The first touch ends inside with 32, the second is cancelled with 128, and the tap on the
  // disabled control adds nothing.
  EXPECT_THAT(events, ElementsAre(1, 2, 16, 4, 8, 32, 1, 128));
}

TEST_F(Buttons, AToggleAdvancesBeforeItCallsBack) {
  ASSERT_TRUE(load(R"(<layout><menu id="menu"><button id="off" image="red.png"/><button id="on" image="blue.png"/>
                      </menu></layout>)"));
  std::vector<int> indices;
  MenuItemToggle* toggle = MenuItemToggle::create(
      [&](Ref* sender) { indices.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); },
      {named<MenuItem>("off"), named<MenuItem>("on")});
  toggle->setPosition(100, 100);
  named("menu")->addChild(toggle);
  for (int i = 0; i < 3; ++i) host.tap({100, 100});
  // The toggle starts at index 0 and the callback reads the index after the change, so the first
  // tap reports 1.
  EXPECT_THAT(indices, ElementsAre(1, 0, 1));
  EXPECT_EQ(screen().at(100, 100), kBlue);
  // The item that is not selected is drawn neither in the toggle nor at its old place in the menu.
  EXPECT_EQ(screen().count(kRed), 0);
}

/// A game in which a tap asks for another scene, which it goes to at its next frame.
struct Roaming : Application {
  bool isSceneChangeQueued() const override { return queued; }
  void OnFrame() override { queued = false; }
  // Set by a button's callback and cleared by the next frame; in between, buttons must take no
  // further tap.
  bool queued = false;
};

// Both ways tap two buttons with no frame between them, so the first callback queues a change and
// the second button has to refuse.
TEST(ButtonsDuringASceneChange, TakeNoTapByAnyInputUntilTheChangeIsMade) {
  constexpr Vec2 kSlots{300, 300}, kSkills{800, 300};
  struct Way {
    const char* name;
    std::function<void(Host::Windowless&)> tapBoth;
  };
  const Way ways[] = {
      {"two fingers lifted at once",
       [&](Host::Windowless& host) {
         host.touchDown(kSlots, 0);
         host.touchDown(kSkills, 1);
         host.touchUp(kSlots, 0);
         host.touchUp(kSkills, 1);
       }},
      {"a mouse clicked twice in one frame",
       [&](Host::Windowless& host) {
         for (Vec2 place : {kSlots, kSkills}) {
           host.touchDown(place);
           host.touchUp(place);
         }
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // Declared before the host, which holds its address, so that it is destroyed after it.
    Roaming game;
    Host::Windowless host(&game);
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    Menu* menu = Menu::create();
    scene->addChild(menu);
    std::vector<std::string> changes;
    // One button sits in a menu and the other directly in the scene, so the rule is checked for
    // both kinds of parent.
    for (const auto& [selector, place, parent] :
         {std::tuple<const char*, Vec2, Node*>{"onSceneSlot", kSlots, menu}, {"onSceneSkill", kSkills, scene}}) {
      MenuItem* item = create<MenuItem>();
      item->setSelectorName(selector);
      item->setContentSize({100, 100});
      item->setPosition(place);
      // The selector is copied, since the callback runs after the loop variable is gone.
      item->setCallback([&, selector](Ref*) {
        changes.push_back(selector);
        game.queued = true;
      });
      parent->addChild(item);
    }
    host.step();

    way.tapBoth(host);
    EXPECT_THAT(changes, ElementsAre("onSceneSlot"));
    // What a key that stands for the button looks for.
    EXPECT_EQ(findButton(*scene, "onSceneSkill"), nullptr);

    // This frame clears the queued change, and the button that refused before takes its tap.
    host.step();
    host.tap(kSkills);
    EXPECT_THAT(changes, ElementsAre("onSceneSlot", "onSceneSkill"));
  }
}

using EditBoxes = Testing::LayoutTest;

TEST_F(EditBoxes, CountCharactersAndTakeNothingWhileHidden) {
  struct : EditBoxDelegate {
    void editBoxEditingDidBegin(EditBox*) override { heard += "begin "; }
    void editBoxEditingDidEnd(EditBox*) override { heard += "end "; }
    void editBoxReturn(EditBox*) override { heard += "return "; }
    std::string heard;
  } delegate;
  EditBox* box = show(EditBox::create({200, 50}, NinePatch::create("red.png")), kMiddle);
  box->setMaxLength(4);
  box->setDelegate(&delegate);
  host.tap(kMiddle);
  host.typeText("a\n푸모мы");
  // The line break is dropped and the limit counts characters, not bytes: four are kept, though
  // they take 1 + 3 + 3 + 2 = 9 bytes in UTF-8, and the fifth is lost.
  EXPECT_EQ(box->getText(), "a푸모м");
  // Removes the whole last character, which is two bytes long.
  host.typeBackspace();
  host.pressKey(KeyCode::Enter);
  host.typeText("x");

  host.tap(kMiddle);
  // Hiding the box ends the editing that the tap began, so the "y" is lost and the next tap begins
  // nothing.
  box->setVisible(false);
  host.typeText("y");
  host.tap(kMiddle);
  EXPECT_EQ(box->getText(), "a푸모");
  EXPECT_EQ(delegate.heard, "begin end return begin end ");
}

}  // namespace
}  // namespace Engine
