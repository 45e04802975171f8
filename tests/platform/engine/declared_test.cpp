/*
 * The first test checks single rules against texts and the wording of their complaints. The second
 * declares an element and an attribute, then reads an XML file with misspelt names and a bad
 * value. Declarations are found by their holder, element and attribute, and XmlFile uses them to
 * report each mistake at its line in the log.
 */
#include "platform/engine/declared.h"

#include <gtest/gtest.h>

#include "platform/engine/xml_file.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

TEST(Rule, HoldsWhatItSaysAndNamesWhatItDoesNot) {
  // A check of the test's own, to show that Form takes both a description and a function that
  // decides.
  constexpr auto kIsEven = [](std::string_view text) { return text.size() % 2 == 0; };
  struct Case {
    Engine::Rule rule;
    const char* text;
    bool holds;
  };
  // Neighbouring cases differ in one respect: 3.5 lies between 1 and 8 but is not whole, and 1906
  // is 1096 with two digits swapped, which takes it over 1136. A count of 0 in Numbers accepts
  // even an empty text.
  const Case cases[] = {
      {Engine::Number(0), "12.5", true},
      {Engine::Number(0), "-14", false},
      {Engine::Number(0), "12px", false},
      {Engine::WholeNumber(1, 8), "3", true},
      {Engine::WholeNumber(1, 8), "3.5", false},
      {Engine::Numbers(4), "-50 -50 100 100", true},
      {Engine::Numbers(4), "-50 -50 100", false},
      {Engine::Numbers(2, 0, 1136), "1096,508", true},
      {Engine::Numbers(2, 0, 1136), "1906,508", false},
      {Engine::Numbers(0), "", true},
      {Engine::Flag(), "1", true},
      {Engine::Flag(), "yes", false},
      {Engine::Colour("#rrggbb #aarrggbb"), "#ff00aa", true},
      {Engine::Colour("#rrggbb #aarrggbb"), "#80ff00aa", true},
      {Engine::Colour("#rrggbb #aarrggbb"), "#ff00a", false},
      {Engine::Colour("#rrggbb #aarrggbb"), "#f0a", false},
      {Engine::Colour("#rgb #rrggbb"), "#f0a", true},
      {Engine::Colour("#rgb #rrggbb"), "#ff00aa80", false},
      {Engine::Colour("#rgb #rrggbb"), "#ff00ag", false},
      {Engine::Colour("#rgb #rrggbb"), "ff00aa", false},
      {Engine::Word("left right"), "right", true},
      {Engine::Word("left right"), "righ", false},
      {Engine::Name("a row of char.xml"), "anything", true},
      {Engine::Form("pairs of letters", kIsEven), "abcd", true},
      {Engine::Form("pairs of letters", kIsEven), "abc", false},
  };
  for (const Case& c : cases) {
    // ProblemWith() gives nothing when the rule holds and otherwise the complaint, hence the
    // negation.
    EXPECT_EQ(!c.rule.ProblemWith(c.text), c.holds) << c.rule.Describe() << " and \"" << c.text << "\"";
  }
  EXPECT_EQ(Engine::Numbers(2, 0, 1136).Describe(), "2 numbers, each from 0 to 1136");
  EXPECT_EQ(Engine::Colour("#rgb #rrggbb #rrggbbaa").Describe(), "a colour \"#rgb\", \"#rrggbb\" or \"#rrggbbaa\"");
  // Without an upper limit the sentence names only the lower one, and the unit follows in
  // brackets.
  EXPECT_EQ(*Engine::Number(0, Engine::Rule::kNoLimit, "seconds").ProblemWith("-1"),
            "must be a number at least 0 (seconds)");
  EXPECT_EQ(*Engine::Form("pairs of letters", kIsEven).ProblemWith("abc"), "must be pairs of letters");
}

TEST(Declared, ListsItselfAndRefusesWhatNoneDeclaresAtItsLine) {
  // An empty attribute name declares the element itself.
  const Engine::Declared tile{"test set", "tile", "", Engine::Unchecked("it holds the rest")};
  const Engine::Declared id{"test set", "tile", "id", Engine::WholeNumber(0)};
  // Constructing a Declared is enough to list it, and Find() returns that very object, not a copy.
  EXPECT_EQ(Engine::Declared::Find("test set", "tile", "id"), &id);
  EXPECT_EQ(Engine::Declared::Find("test set", "tile", "type"), nullptr);

  Testing::TempDir dir;
  dir.write("set.xml", "<set>\n  <tile\n    id=\"-2\"\n    tpye=\"rock\"/>\n  <tiel id=\"3\"/>\n</set>\n");
  Testing::LogCapture log;
  const Engine::XmlFile file(dir.path("set.xml"), "set");
  ASSERT_NE(file.root(), nullptr);
  const tinyxml2::XMLElement& first = *file.root()->FirstChildElement("tile");
  // The result is false when something was refused, and true would mean that nothing was.
  EXPECT_FALSE(file.refuseUndeclared(first, "test set"));
  EXPECT_FALSE(file.take(first, id));
  EXPECT_FALSE(file.refuseUndeclared(*file.root()->FirstChildElement("tiel"), "test set"));
  EXPECT_TRUE(log.contains("set.xml:4: <tile> has no attribute tpye")) << log.text();
  EXPECT_TRUE(log.contains("set.xml:3: id=\"-2\" must be a whole number at least 0")) << log.text();
  EXPECT_TRUE(log.contains("set.xml:5: <tiel> is nothing that a test set holds")) << log.text();
}

}  // namespace
