/*
 * Measures the menus as they are laid out on the screen: captions must fit their buttons in each
 * language, and boss marks must stay clear of the stage numbers. Both checks compare rectangles in
 * screen coordinates, so each label's text area is widened by its outline and transformed first. A
 * scene has to be reached and given time to settle before it is measured.
 */
#include <string>
#include <vector>

#include "platform/engine/label.h"
#include "platform/ui/button.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/support/whole_game_fixture.h"

namespace {

constexpr int kLoopFrames = 100;  ///< of 1/60 s: longer than the swing of the boss mark

Engine::Node& RunningScene() { return *Engine::Director::instance().getRunningScene(); }

/// Where a label's letters lie on the screen, with their outline.
Engine::Rect InkOf(const Engine::Label& label) {
  const Engine::Rect text = label.getMetrics().textArea;
  const float outline = label.getStyle().outlineWidth;
  // The outline reaches out on both sides, so a text 100 wide with an outline of 2 gives a
  // rectangle 104 wide that starts 2 further left.
  const Engine::Rect ink(text.x - outline, text.y - outline, text.width + 2 * outline, text.height + 2 * outline);
  return label.getNodeToWorldTransform().apply(ink);
}

// Collects labels at every depth, hidden ones included, since visibility is left to the caller.
// Empty ones are left out because they have no letters to measure.
void CollectLabels(Engine::Node& node, std::vector<Engine::Label*>& labels) {
  if (auto* label = dynamic_cast<Engine::Label*>(&node); label && !label->getString().empty()) labels.push_back(label);
  for (Engine::Node* child : node.getChildren()) CollectLabels(*child, labels);
}

/// Every caption on a button on the screen, with its button. A caption may hang below its button, never beside it.
void ExpectEveryCaptionNoWiderThanItsButton(Engine::Node& node) {
  // A hidden button is skipped, but the walk still goes on to its children. A button inside
  // another has its captions measured against both.
  if (auto* button = dynamic_cast<Engine::Button*>(&node); button && button->isVisibleWithAncestors()) {
    const Engine::Rect box = button->getWorldBoundingBox();
    std::vector<Engine::Label*> captions;
    CollectLabels(*button, captions);
    for (const Engine::Label* caption : captions) {
      if (!caption->isVisibleWithAncestors()) continue;
      const Engine::Rect ink = InkOf(*caption);
      // Only x is compared, which is what lets a caption hang below.
      EXPECT_TRUE(ink.x >= box.x && ink.maxX() <= box.maxX())
          << '"' << caption->getString() << "\" spans x " << ink.x << " to " << ink.maxX() << " on a button from "
          << box.x << " to " << box.maxX() << " (" << button->getSelectorName() << ")";
      // A caption could also fit by shrinking until nobody can read it, so the size it ended up
      // with is checked as well.
      EXPECT_TRUE(Engine::fitsReadably(caption->getStyle(), caption->getMetrics()))
          << '"' << caption->getString() << "\" shrinks to " << caption->getMetrics().fontSize << " points";
    }
  }
  for (Engine::Node* child : node.getChildren()) ExpectEveryCaptionNoWiderThanItsButton(*child);
}

class MenuCaptions : public Testing::WholeGameTest, public testing::WithParamInterface<int> {};

TEST_P(MenuCaptions, FitTheirButtonsOnTheMainMenuAndTheStageList) {
  options.deviceLanguage = static_cast<Host::Language>(GetParam());
  // A failed assertion inside the launch leaves only that function; this macro makes the test stop
  // too.
  ASSERT_NO_FATAL_FAILURE(LaunchToMainMenu());
  {
    // The block ends this trace, so failures in the stage list are not reported under the main
    // menu.
    SCOPED_TRACE("main menu");
    ExpectEveryCaptionNoWiderThanItsButton(RunningScene());
  }
  Screen::ChangeTo(SceneName::kSelect);
  ASSERT_TRUE(Reaches(SceneName::kSelect));
  host->stepSeconds(1);  // The stages spring up.
  SCOPED_TRACE("stage list");
  ExpectEveryCaptionNoWiderThanItsButton(RunningScene());
}

INSTANTIATE_TEST_SUITE_P(InLanguage, MenuCaptions, testing::Range(0, Host::kLanguageCount), [](const auto& info) {
  return std::string(Host::languageCode(static_cast<Host::Language>(info.param)));
});

class StageList : public Testing::WholeGameTest {};

TEST_F(StageList, KeepsEveryBossMarkClearOfAnyTwoDigitStageNumberInEveryWorld) {
  ASSERT_NO_FATAL_FAILURE(LaunchToMainMenu());
  for (int world = 0; world < kWorldCount; ++world) {
    SCOPED_TRACE("world " + std::to_string(world + 1));
    PlayerRecord().SelectWorldIndex = world;
    PlayerRecord().Worlds->Find(world)->ClearTime.fill(1);  // so that every number shows
    // The scene is entered anew for each world, after the record has been changed, so that it is
    // built for the world selected above.
    Screen::ChangeTo(SceneName::kSelect);
    ASSERT_TRUE(Reaches(SceneName::kSelect));
    host->stepSeconds(1);

    int marks = 0;
    for (int stage = 0; stage < kStagesPerWorld; ++stage) {
      Engine::Node& slot = *RunningScene().findDescendant("ccbStageSelect" + std::to_string(stage));
      const Engine::Node& mark = *slot.findDescendant("SprBossIcon");
      auto& number = dynamic_cast<Engine::Label&>(*slot.findDescendant("labelStage"));
      // Only boss stages show the mark; the other slots have nothing to collide with.
      if (!mark.isVisible()) continue;
      ++marks;
      ASSERT_TRUE(number.isVisibleWithAncestors());
      std::vector<Engine::Rect> inks;  // of 10 to 99
      // The number's 90 rectangles are measured once, before the frames run, and inks[n] belongs
      // to the number n + 10. The label is used as a gauge here, so the stage's real number is
      // overwritten.
      for (int twoDigits = 10; twoDigits < 100; ++twoDigits) {
        number.setString(std::to_string(twoDigits));
        inks.push_back(InkOf(number));
      }
      for (int frame = 0; frame < kLoopFrames; ++frame) {
        // The mark swings, so its box is taken afresh in each frame and held against all the
        // numbers.
        const Engine::Rect badge = mark.getWorldBoundingBox();
        for (size_t n = 0; n < inks.size(); ++n) {
          ASSERT_TRUE(badge.intersection(inks[n]).isEmpty())
              << "stage " << stage + 1 << " as " << n + 10 << ": the mark spans x " << badge.x << " to " << badge.maxX()
              << ", y " << badge.y << " to " << badge.maxY() << "; the number x " << inks[n].x << " to "
              << inks[n].maxX() << ", y " << inks[n].y << " to " << inks[n].maxY();
        }
        host->step();
      }
    }
    // Without a visible mark the loop above would compare nothing and the world would pass
    // unchecked.
    EXPECT_GE(marks, 1);
  }
}

}  // namespace
