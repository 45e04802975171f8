#include "platform/engine/text.h"

#include <glib.h>

#include <algorithm>
#include <functional>
#include <string>

namespace Engine {
namespace {

using Letter = gunichar;

bool IsKatakana(Letter letter) { return letter >= 0x30A1 && letter <= 0x30FC && letter != 0x30FB; }

/// Whether a line may start between these two letters.
using BreakRule = std::function<bool(Letter before, Letter after)>;

const BreakRule kAtSpaces = [](Letter before, Letter) { return before == ' '; };
const BreakRule kOutsideKatakana = [](Letter before, Letter after) {
  return !IsKatakana(before) || !IsKatakana(after);
};

struct Case {
  const char* text;
  BreakRule mayBreak;
};

/// Texts that broke inside a word, laid out in many widths so that no one font's measures decide. The narrowest still
/// holds the longest word, which only a narrower box would have to cut.
TEST(TextLayout, KoreanAndKatakanaWordsStayWholeWhereverTheLinesBreak) {
  const Case cases[] = {
      {"푸모가 버틸 수 있는 피해량입니다.", kAtSpaces},
      {"너무 어렵나요? 능력치와 스킬을 올리고 다시 도전하세요!", kAtSpaces},
      {"스킬을 더 빨리 다시 쓸 수 있습니다. (+10 = 1%)", kAtSpaces},
      {"手ごわい？ステータスとスキルを強化して再挑戦！", kOutsideKatakana},
      {"そうびについたホネボーナス。", kOutsideKatakana},
      {"Too tough? Raise your stats and skills, then try again!", kAtSpaces},
  };
  for (const TextOverflow overflow : {TextOverflow::Wrap, TextOverflow::WrapAndShrink}) {
    for (const Case& each : cases) {
      const std::string text = each.text;
      int mostLines = 0;
      for (float width = 150; width <= 400; width += 5) {
        const TextMetrics metrics = measureText(text, {.fontSize = 22, .box = {width, 0}, .overflow = overflow});
        mostLines = std::max(mostLines, metrics.lineCount);
        for (const int start : metrics.lineStarts) {
          if (start == 0) continue;
          const char* at = text.c_str() + start;
          const Letter before = g_utf8_get_char(g_utf8_prev_char(at));
          EXPECT_TRUE(each.mayBreak(before, g_utf8_get_char(at)))
              << each.text << " in " << width << " breaks before: " << at;
        }
      }
      EXPECT_GE(mostLines, 2) << each.text;
    }
  }
}

TEST(TextLayout, ChineseAndJapaneseStillBreakBetweenCharacters) {
  for (const char* text : {"攻撃力と防御力を強化して再挑戦", "提升属性和技能后再来挑战吧"}) {
    const TextMetrics metrics = measureText(text, {.fontSize = 22, .box = {70, 0}, .overflow = TextOverflow::Wrap});
    EXPECT_GE(metrics.lineCount, 4) << text;
    EXPECT_LE(metrics.textArea.width, 70) << text;
  }
}

TEST(TextLayout, ATextFitsReadablyWhenItNeedNotShrinkBelowTheReadableSizeNorRunOut) {
  struct Case {
    const char* text;
    float fontSize;
    Size box;
    TextOverflow overflow;
    bool fits;
  };
  constexpr const char* kLong = "Wertmarken für den Glücksspielautomaten";
  const Case cases[] = {
      {"Marken", 22, {104, 40}, TextOverflow::Shrink, true},
      {"Glücksspielautomaten", 22, {200, 40}, TextOverflow::Shrink, true},   // a little smaller
      {"Glücksspielautomaten", 22, {110, 40}, TextOverflow::Shrink, false},  // in the box, but too small to read
      {kLong, 22, {104, 40}, TextOverflow::Shrink, false},                   // runs out of the box
      {kLong, 22, {104, 40}, TextOverflow::WrapAndShrink, false},
      {kLong, 22, {300, 60}, TextOverflow::WrapAndShrink, true},  // on two lines
      {"Marken", 10, {104, 40}, TextOverflow::Shrink, true},      // small by design
  };
  for (const Case& each : cases) {
    const TextStyle style{.fontSize = each.fontSize, .box = each.box, .overflow = each.overflow};
    const TextMetrics metrics = measureText(each.text, style);
    EXPECT_EQ(fitsReadably(style, metrics), each.fits)
        << each.text << " in " << each.box.width << " x " << each.box.height << ": " << metrics.fontSize << " points";
  }
}

}  // namespace
}  // namespace Engine
