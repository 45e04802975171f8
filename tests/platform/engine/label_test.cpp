/*
 * Checks text labels by their metrics and by counting pixels of the text's colour on the drawn
 * screen. Counting within an area and again over a larger one shows whether text spills out of its
 * box, and no test depends on the exact shape of a glyph.
 */
#include "platform/engine/label.h"

#include "support/engine_fixture.h"

namespace Engine {
namespace {

using Labels = Testing::EngineTest;

constexpr const char* kSentence = "Collect every star of the harbour to open the next challenge";

TEST_F(Labels, EveryLanguageHasItsLettersAndTheSameLineHeight) {
  for (const char* text :
       {"Größe ação ¿qué? œuf", "Привет", "안녕하세요", "こんにちは漢字", "开始游戏", "مرحبا بالعالم"}) {
    Label* label = show(Label::create(text, 40), {300, 100});
    EXPECT_EQ(label->getMetrics().missingGlyphs, 0) << text;
    EXPECT_EQ(label->getContentSize().height, 50) << text;
    EXPECT_GT(screen().count(kWhite, label->getBoundingBox()), 200) << text;
    // Without this the next text would be drawn over this one and the pixel count could pass on
    // old letters.
    label->removeFromParent();
  }
}

TEST_F(Labels, TextWrapsAndThenShrinksToStayInItsBox) {
  Label* label = show(Label::create(kSentence, 30), {300, 200});
  label->setDimensions(300, 0);
  EXPECT_GE(label->getMetrics().lineCount, 3);
  EXPECT_EQ(label->getMetrics().fontSize, 30);

  label->setDimensions(300, 60);
  EXPECT_LT(label->getMetrics().fontSize, 30);
  const Rect around(0, 0, 600, 400);
  EXPECT_EQ(screen().count(kWhite, label->getBoundingBox()), screen().count(kWhite, around));

  // Shrink keeps the text on one line and reduces the font, where the default mode above wraps
  // first.
  label->setOverflow(TextOverflow::Shrink);
  label->setDimensions(500, 60);
  EXPECT_EQ(label->getMetrics().lineCount, 1);
  EXPECT_LE(label->getMetrics().textArea.width, 500);
}

TEST_F(Labels, AlignmentPlacesTheTextAndTheOutlineSurroundsIt) {
  Label* label = show(Label::create("88", 40), {200, 200});
  label->setDimensions(200, 200);
  label->setAlignment(TextHAlignment::Right, TextVAlignment::Bottom);
  label->enableOutline(kRed, 3);
  label->setTextColor(kBlue);

  const Testing::Screen drawn = screen();
  // The box is centred on (200, 200) and so spans 100 to 300 both ways; with y up, this is its
  // lower right quarter.
  const Rect lowerRight(200, 100, 100, 100);
  for (const Color3 color : {kRed, kBlue}) {
    EXPECT_GT(drawn.count(color, lowerRight), 200);
    EXPECT_EQ(drawn.count(color, lowerRight), drawn.count(color, {0, 0, 400, 400}));
  }

  label->setString("");
  EXPECT_EQ(screen().count(kBlue, lowerRight), 0);
}

TEST_F(Labels, BrokenUtf8IsShownAsFarAsItGoes) {
  // The last two bytes begin a three-byte character that never ends; the letters before them must
  // still be laid out.
  EXPECT_GT(Label::create("ab\xe2\x82")->getContentSize().width, Label::create("a")->getContentSize().width);
}

}  // namespace
}  // namespace Engine
