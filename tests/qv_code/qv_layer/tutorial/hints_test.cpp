/*
 * Checks two overlays that pause the game: tutorial steps, which wait for a given touch or key,
 * and guides, which are paged with buttons. Both fixtures launch and load their layer in the
 * constructor. The tutorial table is supplied before that launch, while the guide table is set
 * just before the guide opens.
 */
#include "platform/engine/sprite.h"
#include "qv_code/qv_game/data/guide_table.h"
#include "qv_code/qv_game/data/tutorial_table.h"
#include "qv_code/qv_layer/tutorial/qv_guide.h"
#include "qv_code/qv_layer/tutorial/qv_tutorial.h"
#include "qv_code/support/layer_fixture.h"

using Engine::KeyCode;

namespace {

class TutorialHint : public Testing::LayerTest<qvTutorial> {
 protected:
  TutorialHint() {
    // Step 201 has an arrow and an input rectangle of its own. Step 7 has neither but names 201 as
    // its successor.
    SupplyTable<qvDataTutorialList>(R"(
      <List key="201"><qvDataTutorial>
        <Text value_0="Punch"/> <ArrowPos value="400,200"/> <InputRect value="300,200,400,100"/>
      </qvDataTutorial></List>
      <List key="7"><qvDataTutorial><Text value_0="First"/> <NextTutorial value="201"/></qvDataTutorial></List>)");
    Launch();
    Load("ccb_data/common_tutorial.ccbi");
  }

  void Show(int step) {
    // A finished step hides the layer, so showing another one has to make it visible again.
    layer->setVisible(true);
    layer->SetTutorial(static_cast<TutorialStep>(step));
    Step();
  }
  static bool IsPaused() { return GameFeature().IsPause(); }
};

TEST_F(TutorialHint, WaitsForItsOwnControlOrKey) {
  Show(201);
  EXPECT_TRUE(Shows("CCBArrow") && Find<Engine::Sprite>("SprArrow").isFlippedX());
  EXPECT_FALSE(Shows("sprNext"));
  // Both taps are at the same height and differ only in x: 500 lies outside the step's rectangle,
  // 350 inside.
  Tap({500, 150});
  // None of these keys belongs to step 201; A, pressed further down, does.
  for (const KeyCode key : {KeyCode::Space, KeyCode::Enter, KeyCode::S}) Press(key);
  EXPECT_TRUE(IsPaused());
  Tap({350, 150});
  EXPECT_FALSE(IsPaused() || layer->isVisible());

  Show(201);
  Press(KeyCode::A);
  EXPECT_FALSE(IsPaused());
}

TEST_F(TutorialHint, LeadsToTheNextWithoutLettingTheGameRun) {
  Show(7);
  EXPECT_TRUE(Shows("sprNext"));
  // A step without a control of its own ignores the key that ends step 201, but accepts a tap far
  // from everything.
  Press(KeyCode::A);
  EXPECT_EQ(TextOf("LabelText"), "First");
  Tap({10, 10});
  EXPECT_EQ(TextOf("LabelText"), "Punch");
  // The pause must carry over from one step to the next, or the game would run on behind the
  // second hint.
  EXPECT_TRUE(IsPaused());
}

TEST_F(TutorialHint, AStepWithoutARowDoesNotHoldTheGame) {
  // No row has this key. Pausing for it would leave the player with no control that ends the step.
  Show(999);
  Tap({10, 10});
  EXPECT_FALSE(IsPaused());
}

class GuidePages : public Testing::LayerTest<qvGuide> {
 protected:
  GuidePages() {
    Launch();
    Load("ccb_data/common_guide.ccbi");
  }

  // Writes the visible buttons as a short string, so "<x" means that the player can go back or
  // close but not go on.
  std::string Buttons() const {
    return std::string(Shows("BtnPrevious") ? "<" : "") + (Shows("BtnNext") ? ">" : "") +
           (Shows("BtnClose") ? "x" : "");
  }
};

TEST_F(GuidePages, TheFirstGuideClosesOnlyOnItsLastPage) {
  qvResourceManager::Instance()->SetTable(Parse<qvDataGuideList>(R"(
    <List key="1"><qvDataGuide>
      <ImageName value="icon/bone.png"/> <GuideText value_0="Bones"/> <GuideTargetPos value="-10,0"/>
    </qvDataGuide></List>)"));
  layer->ShowPresetGuideFirst();
  StepSeconds(0.5);
  EXPECT_TRUE(GameFeature().IsPause());
  // Three pages without a close button come before the last one, and each tap leads one page
  // further.
  for (const char* buttons : {">", "<>", "<>"}) {
    EXPECT_EQ(Buttons(), buttons);
    Tap(CentreOf("BtnNext"));
  }
  EXPECT_EQ(Buttons(), "<x");
  // The table's only row, key 1, is the text of the fourth page; the pages before it have no row
  // and must still turn.
  EXPECT_EQ(TextOf("LabelText"), "Bones");
  // This target has x -10 and leaves the arrow as it is, whereas the tutorial's target at x 400
  // flips it.
  EXPECT_FALSE(Find<Engine::Sprite>("SprArrow").isFlippedX());

  Tap(CentreOf("BtnClose"));
  EXPECT_FALSE(GameFeature().IsPause());
  EXPECT_EQ(Engine::bindingProblems(*layer), std::vector<std::string>());
}

TEST_F(GuidePages, TheOptionsGuideCanBeClosedAtOnce) {
  layer->ShowPresetGuideOption();
  EXPECT_EQ(Buttons(), ">x");
  layer->ShowPresetGuideSecond();
  // This guide has a single page, so there is nowhere to turn and only the close button is left.
  EXPECT_EQ(Buttons(), "x");
}

}  // namespace
