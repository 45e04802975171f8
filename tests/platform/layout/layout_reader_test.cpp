/*
 * Loads small XML layouts and checks the nodes, the errors and the bindings that come out of them.
 * A test writes its XML into the packaged folder, has the fixture read it and put it on stage, and
 * then looks at named nodes, at the log or at g_events. The layers below are registered as
 * loaders, so that a layout can name them as its class, and they note their hooks and handlers in
 * g_events, whose order shows the order of loading and tapping. That list outlives a test, so a
 * test that reads it clears it first.
 */
#include <gmock/gmock.h>

#include <array>
#include <optional>

#include "layout_fixture.h"
#include "platform/engine/label.h"
#include "platform/layout/attributes.h"
#include "platform/layout/bindings.h"
#include "platform/layout/loader_library.h"
#include "platform/layout/words.h"
#include "platform/ui/menu.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using Layout = Testing::LayoutTest;

std::vector<std::string> g_events;

// The layer of a sub-layout, with one member that it cannot do without.
struct Badge : Layer, LayoutTarget {
  void DeclareBindings(Bindings& bind) override { bind.Member("label", label); }
  void takeTimelines(TimelineManager* given) override { timelines = given; }
  // The label is used without a check, which holds because the members are bound before this hook,
  // and a layer that lacks a needed one does not get it.
  void onNodeLoaded(Node*, NodeLoader*) override { g_events.push_back("badge " + label->getString()); }

  Label* label = nullptr;
  // Counts as a reference, so the timelines can still be asked for once the reader is gone.
  RefPtr<TimelineManager> timelines;
};

// Declares each kind of binding used here: a needed member, a numbered row of members, an optional
// one and a handler.
struct Card : Layer, LayoutTarget {
  void DeclareBindings(Bindings& bind) override {
    bind.Member("badge", badge);
    // The place in the array fills in the %d, so star0 goes to stars[0] and star1 to stars[1].
    bind.Members("star%d", stars);
    bind.OptionalMember("ribbon", ribbon);
    bind.Selector("onPick", &Card::onPick);
  }
  // Tells the moment of the hook: "card" means that the badge was bound and the layer not yet put
  // into a parent, and "early card" that either of these failed.
  void onNodeLoaded(Node*, NodeLoader*) override { g_events.push_back(badge && !getParent() ? "card" : "early card"); }
  void onPick(Ref* sender) { g_events.push_back("pick " + std::to_string(static_cast<Node*>(sender)->getTag())); }

  Badge* badge = nullptr;
  std::array<Sprite*, 2> stars{};
  Node* ribbon = nullptr;
};

// Is handed to the reader as the owner, whose handlers a layout reaches with the prefix "owner.",
// even from within a sub-layout.
struct Owner : Layer, LayoutTarget {
  void DeclareBindings(Bindings& bind) override {
    bind.Selector("onBack", [] { g_events.push_back("back"); });
  }
};

/// Hands a layout the method of another class.
struct Stranger : Layer, LayoutTarget {
  // The compiler accepts this although a Stranger is no Card, so the mismatch has to be caught at
  // run time, before the method is called on the wrong object.
  void DeclareBindings(Bindings& bind) override { bind.Selector("onPick", &Card::onPick); }
};

// Initialising this constant registers the loaders before the tests run, so no test has to do it.
const bool kRegistered = registerLoader<Badge>("BadgeLoader") && registerLoader<Card>("CardLoader") &&
                         registerLoader<Stranger>("StrangerLoader");

TEST_F(Layout, StylesTemplatesAndRepeatsPlaceNodesInTheirParents) {
  // The layout below imports nothing, yet uses these: the theme's definitions are there without an
  // import. The style "big" takes picture and colour from "base" and adds its own scale and
  // rotation.
  write("shared/theme", R"xml(<shared>
    <define gap="10" ink="#123" spot="7, 8"/>
    <style name="base" image="blue.png" color="ink"/>
    <style name="big" style="base" scale="2" rotation="5"/>
    <template name="tile" n="0" mark="">
      <sprite style="big" id="tile{n + 1:02}" tag="n * 2"><node if="{mark}" id="{mark}" at="spot"/></sprite>
    </template></shared>)xml");
  ASSERT_TRUE(load(R"xml(<layout><layer size="50%, 200" at="100, 0">
    <repeat count="4" columns="2">
      <tile n="{i}" at="100% - gap * (col + 1), 50% + row" rotation="mod(i, 2) * 90"/>
    </repeat>
    <tile n="8" mark="flag"><label id="inside" text="a\nb" anchor="top-right"/></tile>
    <repeat each="x y"><node if="i > 0" id="{item}"/></repeat>
  </layer></layout>)xml"))
      << log.text();

  // The fourth tile has i = 3, which in two columns is col 1 and row 1. Its layer is 568 wide and
  // 200 high, so x = 568 - 10 * 2 = 548 and y = 100 + 1 = 101; the id is 3 + 1 in two digits and
  // the tag 3 * 2.
  const Node* last = named("tile04");
  EXPECT_EQ(last->getPosition(), Vec2(548, 101));
  EXPECT_EQ(last->getTag(), 6);
  EXPECT_EQ(last->getScale(), 2);
  // The rotation given where the template is used, mod(3, 2) * 90, wins over the 5 of the style.
  EXPECT_EQ(last->getRotation(), 90);
  EXPECT_EQ(last->getColor(), (Color3{0x11, 0x22, 0x33}));
  // The mark is empty here, so the condition on the inner node fails and the node is not made.
  EXPECT_TRUE(last->getChildren().empty());
  // Without a place of its own a node goes to the middle of its parent: 568 / 2 and 200 / 2.
  EXPECT_EQ(named("tile09")->getPosition(), Vec2(284, 100));
  EXPECT_EQ(named("flag")->getPosition(), Vec2(7, 8));
  // An anchor without a place puts the node at that same corner of its parent, here the top right
  // of the 60 x 30 picture.
  EXPECT_EQ(named("inside")->getPosition(), Vec2(60, 30));
  // The layout holds a backslash and an n, which the reader has turned into a line break.
  EXPECT_EQ(named<Label>("inside")->getString(), "a\nb");
  // The first item has i = 0 and is left out by the condition; the second has i = 1 and stays.
  EXPECT_TRUE(!named("x") && named("y"));
}

TEST_F(Layout, MistakesNameTheFileAndLineAndGiveNothing) {
  // Has English alone, so that a label asking for the word meets a missing language.
  write("words/common", R"(<words><word key="half" en="Half"/></words>)");
  const std::pair<std::string, const char*> cases[] = {
      {"<sprit/>", "test.ccbi:2: there is no element or template <sprit>"},
      {"<node colour='#fff'/>", "test.ccbi:2: <node> has no attribute colour"},
      {"<node at='1, 2, 3'/>", "test.ccbi:2: at="},
      {"<node rotation='1 / 0'/>", "test.ccbi:2: rotation="},
      {"<node tag='1e30'/>", "test.ccbi:2: tag="},
      {"<node\nopacity='2'/>", "test.ccbi:3: opacity=\"2\" must be a number from 0 to 1"},
      {"<node member='m'/>\n<node member='m'/>",
       "test.ccbi:3: the member \"m\" comes again: the node at ccb_data_opt/test.ccbi:2"},
      {"<repeat count='-2'><node/></repeat>", "test.ccbi:2: count=\"-2\" must be a whole number from 0 to 1000"},
      {"<label font='-1'/>", "test.ccbi:2: font=\"-1\" must be a number from 1"},
      {"<track opacity='0: 0; 1: 1.5'/>", "test.ccbi:2: opacity=\"0: 0; 1: 1.5\" must be a number from 0 to 1"},
      {"<node id='{nothing}'/>", "test.ccbi:2: cannot fill in"},
      {"<fill color='#12345g'/>", "test.ccbi:2: color="},
      {"<sprite image='none.png'/>", "test.ccbi:2: image="},
      {"<node style='none'/>", "test.ccbi:2: there is no style"},
      {"<layer class='None'/>", "test.ccbi:2: class="},
      {"<label text='@none'/>", "test.ccbi:2: there is no word"},
      {"<label text='@half' box='100,40'/>", "common.ccbi:1: the word \"half\" lacks ar"},
      {"<label text='@half'/>", "test.ccbi:2: a label that shows a word needs a box"},
      {"<include file='test'/>", "test.ccbi:2: cannot include"},
      {"<template name='t'><node><t/><t/></node></template><t/>", "nested too deeply"},
      {"<style name='s' style='s s'/><node style='s'/>", "nested too deeply"},
      {"<track x='1: 0; 0: 1'/>", "test.ccbi:2: x="},
      {"<track enabled='false'/>", "is not a property of this node"},
      {"<timeline name='a' next='b'/>", "test.ccbi:2: there is no timeline \"b\""},
      {"<timeline name='a'><track node='n' x='1'/></timeline>", "test.ccbi:2: there is no node \"n\""},
      {"<node id='n'/><timeline name='a b' length='0.5'><track node='n' x='0: 0; 1: 9'/></timeline>",
       "test.ccbi:2: \"a\" lasts 0.5 s, but its keys run to 1 s"},
      {"<timeline name='a' length='0.5'><call time='0.8' on='onKey'/></timeline>", "its keys run to 0.8 s"},
      {"<node a=>", "test.ccbi:2: malformed XML"},
      {"<sprite>\nstray text</sprite>", "test.ccbi:3: <sprite> holds no text: \"stray text\" would be lost"},
      {"<layer class='StrangerLoader' custom-bogus='x'/>", "test.ccbi:2: <layer> has no attribute custom-bogus"},
      {"<node if='i =='/>", "test.ccbi:2: if=\"i ==\" must be an expression"},
      {"<node if='{min(i)}'/>", "test.ccbi:2: if=\"{min(i)}\" must be an expression"},
      {"<node if='left side'/>", "test.ccbi:2: if=\"left side\" must be an expression"},
      {"<node\nstyle='none'/>", "test.ccbi:3: there is no style \"none\""},
      {"<style name='s'><node/></style>", "test.ccbi:2: <style> holds no elements"},
      {"<define if='1' gap='2'/>", "test.ccbi:2: <define> always counts, and takes no if"},
      {"<fill color='#12345'/>",
       "test.ccbi:2: color=\"#12345\" must be a colour \"#rgb\", \"#rrggbb\" or \"#rrggbbaa\""},
      {"<define ink='#12'/><fill color='ink'/>", "test.ccbi:2: color=\"ink\" must be a colour"},
      {"<track color='0: #ff000080'/>",
       "test.ccbi:2: color=\"0: #ff000080\" is not a list of \"time: value easing\" in "
       "order of time, each value a colour \"#rgb\" or \"#rrggbb\""},
      {"<node visible='2'/>", "test.ccbi:2: visible=\"2\" must be 0 or 1"},
  };
  for (const auto& [body, error] : cases) {
    // Otherwise the message of an earlier case could satisfy a later one.
    log.clear();
    // One mistake anywhere makes the whole layout come back as null, not as a tree with a gap.
    EXPECT_FALSE(load("<layout>\n" + body + "</layout>")) << body;
    EXPECT_THAT(log.text(), HasSubstr(error));
  }
  EXPECT_FALSE(LayoutReader().read("absent"));
  EXPECT_TRUE(log.contains("absent.ccbi: no such file"));
}

// In the short form each digit is doubled, so "#1a2" reads as 11, aa, 22. Lengths other than 3, 6
// and 8 digits are refused, as are a missing # and a letter beyond f.
TEST_F(Layout, AColourIsReadInTheFormsThatItsRuleGives) {
  // The alpha comes last, and becomes the opacity.
  const std::pair<const char*, std::optional<Color4>> cases[] = {
      {"#1a2", Color4(0x11, 0xaa, 0x22, 0xff)},
      {"#10a020", Color4(0x10, 0xa0, 0x20, 0xff)},
      {"#10a02040", Color4(0x10, 0xa0, 0x20, 0x40)},
      {"#10a0", std::nullopt},
      {"#10a0204", std::nullopt},
      {"10a020", std::nullopt},
      {"#10a02g", std::nullopt},
  };
  for (const auto& [text, colour] : cases) {
    EXPECT_EQ(Markup::parseColor(text, {}), colour) << text;
    // The rule that checks a layout and the parser that reads the value must agree: a text has no
    // problem exactly when it gives a colour.
    EXPECT_EQ(!Markup::kLayoutColour.ProblemWith(text), colour.has_value()) << text;
  }
}

TEST_F(Layout, ImportsBringTheirDefinitionsAndAreHeldAtTheirLines) {
  // An import gives the bare name, which is looked up in the folder "shared".
  write("shared/extra", "<shared>\n<define gap='4'/></shared>");
  ASSERT_TRUE(load("<layout import='extra'><node id='spaced' at='gap, gap'/></layout>")) << log.text();
  EXPECT_EQ(named("spaced")->getPosition(), Vec2(4, 4));

  write("shared/odd", "<shared\n  colour='red'>\n<define gap='4'/>\n<node/></shared>");
  const std::pair<const char*, std::vector<const char*>> cases[] = {
      {"<layout\nimport='extra none'/>", {"test.ccbi:2: cannot import \"none\""}},
      {"<layout import='odd'/>",
       {"odd.ccbi:2: <shared> has no colour", "odd.ccbi:4: a shared file cannot hold <node>"}},
  };
  for (const auto& [file, errors] : cases) {
    log.clear();
    EXPECT_FALSE(load(file)) << file;
    // Both errors of "odd" must come from one load, so reading goes on after the first mistake.
    for (const char* error : errors) EXPECT_THAT(log.text(), HasSubstr(error));
  }
}

TEST_F(Layout, WordsComeInTheChosenLanguage) {
  write("words/shop", R"(<words><word key="buy" en="Buy" ko="k" ja="j" zh="z" es="e" pt="p" ru="r" de="Kaufen" fr="f"
                                      ar="a"/></words>)");
  setLanguage(Host::Language::German);
  load("<layout><label id='word' text='@shop.buy' box='200,40'/></layout>");
  // The language is shared by the whole process. It is put back before the assertion, which would
  // leave the test at once on failure and let later tests run in German.
  setLanguage(Host::Language::English);
  ASSERT_TRUE(root);
  EXPECT_EQ(named<Label>("word")->getString(), "Kaufen");
}

TEST_F(Layout, AWordCatalogueRefusesWhatWouldPassUnseen) {
  // A complete set of languages, from which the cases below cut or to which they add one fault
  // each.
  const std::string languages = R"(en="a" ko="a" ja="a" zh="a" es="a" pt="a" ru="a" de="a" fr="a" ar="a")";
  // Cutting the set before "fr=" also drops ar, which is put back, so that only the empty fr is at
  // fault: an empty text counts as lacking. The last case cuts before "ja=" in the same way and
  // gives ko a Japanese text. A key with a space at its end is refused too, as it would look like
  // the right one.
  const std::pair<std::string, const char*> cases[] = {
      {"<word key='buy' " + languages + "/>\n<word key='buy' " + languages + "/>",
       "shop.ccbi:3: the key \"buy\" comes again"},
      {"<word key='buy ' " + languages + "/>", "shop.ccbi:2: the key \"buy \" is no plain name"},
      {"<word key='buy' " + languages + "\nge='a'/>", "shop.ccbi:3: \"ge\" is no language"},
      {"<word key='buy' " + languages.substr(0, languages.find("fr=")) + "ar='a'\nfr=''/>",
       "shop.ccbi:3: the word \"buy\" lacks fr"},
      {"<phrase key='buy' " + languages + "/>", "shop.ccbi:2: a word catalogue holds only <word>"},
      {"<word key='buy' " + languages + ">\n<en/></word>", "shop.ccbi:3: a <word> holds no <en>"},
      {"<word key='buy' " + languages + ">\nBuy</word>", "shop.ccbi:3: <word> holds no text: \"Buy\" would be lost"},
      {"<word key='buy' " + languages.substr(languages.find("ja=")) + " en='a'\nko='購入'/>",
       "shop.ccbi:3: the word \"buy\": ko=\"購入\" must be a text in Korean: Hangul"},
  };
  for (const auto& [words, error] : cases) {
    log.clear();
    // The same file is written anew for each case, so each load has to read the catalogue afresh.
    write("words/shop", "<words>\n" + words + "</words>");
    EXPECT_FALSE(load("<layout><label text='@shop.buy' box='200,40'/></layout>")) << words;
    EXPECT_THAT(log.text(), HasSubstr(error));
  }
  log.clear();
  // The loop always writes a plain <words> tag, so a fault in that tag needs a text of its own.
  write("words/shop", "<words\nlang='en'><word key='buy' " + languages + "/></words>");
  EXPECT_FALSE(load("<layout><label text='@shop.buy' box='200,40'/></layout>"));
  EXPECT_THAT(log.text(), HasSubstr("shop.ccbi:2: <words> has no attribute lang"));
}

TEST_F(Layout, ASubLayoutBindsItsOwnMembersAndSharesTheOwner) {
  g_events.clear();
  // The button names no place and so stands in the middle of the 100 x 100 badge, where the second
  // tap below aims.
  write("badge", R"(<layout class="BadgeLoader" size="100,100">
    <label member="label" text="new"/> <button image="red.png" on="owner.onBack"/> <timeline name="shine"/></layout>)");
  Owner* owner = show(create<Owner>(), {});
  auto* card = dynamic_cast<Card*>(load(R"(<layout class="CardLoader">
    <include file="badge" member="badge" at="200,200"/>
    <repeat count="2"><sprite member="star{i}"/></repeat>
    <button image="red.png" on="onPick" tag="7" at="50,50"/></layout>)",
                                        owner));
  ASSERT_TRUE(card) << log.text();
  // The sprites have no id, so a member's name also serves to find its node.
  EXPECT_EQ(card->stars[1], named("star1"));
  // Each layout has its own timelines: "shine" belongs to the badge and does not show up among
  // those of the card around it.
  EXPECT_TRUE(card->badge->timelines->hasTimeline("shine"));
  EXPECT_FALSE(timelines->hasTimeline("shine"));
  EXPECT_THAT(bindingProblems(*scene), ElementsAre());

  // Handler and tag must both fit; the only button for onPick has tag 7.
  EXPECT_FALSE(findButton(*scene, "onPick", 8));
  host.tap(findButton(*scene, "onPick", 7)->getWorldBoundingBox().center());
  // The badge stands at 200, 200 and its button 50 further each way.
  host.tap({250, 250});
  // The included layout is finished before the one that includes it, so the badge's hook comes
  // first.
  EXPECT_THAT(g_events, ElementsAre("badge new", "card", "pick 7", "back"));
}

TEST_F(Layout, BindingsThatDoNotMeetAreHarmlessButListed) {
  auto* card = dynamic_cast<Card*>(load(R"(<layout class="CardLoader">
    <label member="star0"/> <sprite member="star1"/> <node member="extra"/> <node member="owner.thing"/>
    <button image="red.png" on="onPik"/></layout>)",
                                        scene));
  ASSERT_TRUE(card);
  host.tap(kDesignSize.center());
  // A label cannot go into a Sprite pointer, so the member stays null instead of pointing to a
  // node of the wrong class.
  EXPECT_EQ(card->stars[0], nullptr);
  EXPECT_TRUE(log.contains("layout_reader_test.cpp function:onAssignCCBMemberVariable line:"));
  // The list must match in full, so it also shows what is no problem of the card: the missing
  // optional ribbon and the member meant for the owner.
  EXPECT_THAT(bindingProblems(*card),
              UnorderedElementsAre(HasSubstr("star0 is of another class"), HasSubstr("extra is not declared"),
                                   HasSubstr("onPik is not declared"), HasSubstr("badge is not in the layout"),
                                   HasSubstr("onPick is not in the layout")));
}

TEST_F(Layout, ALayerThatLacksAMemberItNeedsIsHiddenAndDoesNothing) {
  g_events.clear();
  // Gives the badge a sprite where it needs a label, so the badge itself lacks a member.
  write("badge", R"(<layout class="BadgeLoader"><sprite member="label" image="red.png"/></layout>)");
  const std::string stars = R"(<sprite member="star0" image="red.png"/><sprite member="star1" image="red.png"/>)";
  const std::string pick = R"(<button image="red.png" on="onPick" tag="7" at="50%, 50%"/>)";
  struct Case {
    std::string layout;
    bool inert;
    std::string logged;
  };
  // The first card has all its own members, but its badge is broken, and that makes the card inert
  // too. The second has no badge, and the third has a plain node in its place.
  const Case cases[] = {
      {"<include file='badge' member='badge'/>" + stars + pick, true, "badge.ccbi: the layout has no node"},
      {stars + pick, true, "test.ccbi: the layout has no node of the right class for the member badge"},
      {"<node member='badge'/>" + stars + pick, true, "test.ccbi: the layout has no node of the right class for"},
  };
  for (const auto& [body, inert, logged] : cases) {
    SCOPED_TRACE(body);
    log.clear();
    auto* card = dynamic_cast<Card*>(load("<layout class='CardLoader'>" + body + "</layout>", scene));
    ASSERT_TRUE(card) << log.text();
    EXPECT_EQ(card->isInert(), inert);
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(log.contains(logged)) << log.text();
    EXPECT_TRUE(log.contains("test.ccbi: the CardLoader is hidden and does nothing")) << log.text();
    // Showing the card again puts its button within reach, so the tap proves that being inert
    // stops the handler, and not just being hidden.
    card->setVisible(true);
    host.tap(kDesignSize.center());
    // Neither the loaded hook nor the button reached the card's code.
    EXPECT_THAT(g_events, testing::Not(testing::Contains(HasSubstr("card")))) << log.text();
    EXPECT_THAT(g_events, testing::Not(testing::Contains(HasSubstr("pick"))));
  }

  // An optional member may be missing.
  write("badge", R"(<layout class="BadgeLoader"><label member="label" text="new"/></layout>)");
  auto* card = dynamic_cast<Card*>(
      load("<layout class='CardLoader'><include file='badge' member='badge'/>" + stars + pick + "</layout>", scene));
  ASSERT_TRUE(card) << log.text();
  EXPECT_FALSE(card->isInert());
  host.tap(kDesignSize.center());
  // The list was last cleared at the start of the test, so an exact match also shows that the
  // failed layouts added nothing to it.
  EXPECT_THAT(g_events, ElementsAre("badge new", "card", "pick 7"));
}

TEST_F(Layout, AMethodOfAnotherClassIsNoHandler) {
  g_events.clear();
  auto* stranger = dynamic_cast<Stranger*>(
      load(R"(<layout class="StrangerLoader"><button image="red.png" on="onPick" tag="3"/></layout>)", scene));
  ASSERT_TRUE(stranger);
  // The button has no place of its own and stands in the middle, where this tap lands.
  host.tap(kDesignSize.center());
  EXPECT_THAT(g_events, testing::IsEmpty());
  EXPECT_TRUE(log.contains("onPick is a method of another class")) << log.text();
  // The mismatch is both logged while loading and listed afterwards, so a check of the bindings
  // finds it without a tap.
  EXPECT_THAT(bindingProblems(*stranger), testing::Contains(HasSubstr("onPick is a method of another class")));
}

}  // namespace
}  // namespace Engine
