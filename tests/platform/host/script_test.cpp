/*
 * Checks that a text keeps to the script of its language, that the first byte breaking UTF-8 is
 * found, and that a cut at a byte limit does not split a character.
 */
#include "platform/host/script.h"

#include <gtest/gtest.h>

namespace {

using Host::Language;

TEST(Script, ATextIsInItsLanguagesScriptWithLatinNamesNumbersAndSigns) {
  struct Case {
    Language language;
    const char* text;
    bool holds;
  };
  // Latin letters, digits and signs may stand beside these scripts, but a foreign word among the
  // right ones is enough to fail: "공격 メガ" is refused for its kana. Han characters count as
  // Japanese, and not as Korean.
  const Case cases[] = {
      {Language::Korean, "공격력", true},
      {Language::Korean, "HP 회복 +10%", true},
      {Language::Korean, "HP", true},
      {Language::Korean, "攻撃力", false},
      {Language::Korean, "공격 メガ", false},
      {Language::Japanese, "攻撃力", true},
      {Language::Japanese, "スターボーナス・ダブル！", true},
      {Language::Japanese, "々", true},
      {Language::Japanese, "BGM", true},
      {Language::Japanese, "공격력", false},
      {Language::Chinese, "超大包！", true},
      {Language::Chinese, "拾ったホネ", false},
      {Language::Chinese, "보너스", false},
      {Language::Russian, "Бонус за звёзды", true},
      {Language::Russian, "Pumo", true},
      {Language::Russian, "攻撃", false},
      {Language::Russian, "الهجوم", false},
      {Language::Arabic, "مجددًا؟ 20%", true},
      {Language::Arabic, "Атака", false},
      {Language::English, "Attack ×2", true},
      {Language::English, "공격력", false},
      {Language::French, "Bonus d’étoiles", true},
      {Language::German, "Prüfungen", true},
      {Language::Spanish, "¡Elige un cofre!", true},
      {Language::Portuguese, "Атака", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Host::isInScriptOf(c.language, c.text), c.holds)
        << Host::languageCode(c.language) << " \"" << c.text << "\"";
  }
}

TEST(Script, TheFirstByteThatIsNotUtf8IsFound) {
  struct Case {
    const char* text;
    std::optional<size_t> bad;
  };
  // Offsets count bytes and point to the start of the bad sequence, so a half character after the
  // three bytes of "공" gives 3. Other cases cover an overlong form, a surrogate and a value above
  // U+10FFFF.
  const Case cases[] = {
      {"plain", std::nullopt},
      {"Défis 😀 공격", std::nullopt},
      {"D\xE9"
       "fis",
       1},
      {"\x80", 0},
      {"\xC0\x80", 0},
      {"ab\xED\xA0\x80", 2},
      {"\xF4\x90\x80\x80", 0},
      {"공\xEA\xB2", 3},
      {"\xEA\xB2 ", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Host::firstNonUtf8Byte(c.text), c.bad) << c.text;
}

TEST(Script, AShortTextEndsWithAWholeCharacter) {
  // A Hangul syllable takes three bytes, so a limit of 4 has room for one and 6 for two.
  EXPECT_EQ(Host::cutAtCharacter("공격력", 4), "공");
  EXPECT_EQ(Host::cutAtCharacter("공격력", 6), "공격");
  EXPECT_EQ(Host::cutAtCharacter("Attack", 3), "Att");
  EXPECT_EQ(Host::cutAtCharacter("Attack", 40), "Attack");
}

}  // namespace
