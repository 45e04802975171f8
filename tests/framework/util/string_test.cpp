/*
 * Fixes the exact behavior of String: where its text is stored, how it compares, and how it
 * splits, trims, converts and matches. Many expectations are quirks rather than the obvious
 * answer, so a changed result here means changed behavior for callers.
 */
#include "framework/util/string.h"

#include <gmock/gmock.h>

#include "framework/math/matrix44.h"

namespace {

using testing::ElementsAre;
using Util::String;

TEST(String, MovesToTheHeapAt32BytesAndStaysThere) {
  // With the terminating null, 31 characters take 32 bytes and need no heap, while 32 characters
  // need 33.
  EXPECT_EQ(String(std::string(31, 'a')).HeapCapacity(), 0);
  EXPECT_EQ(String(std::string(32, 'a')).HeapCapacity(), 33);

  String text(std::string(20, 'a'));
  text.Append(text);
  text.Append(text);
  EXPECT_EQ(text, std::string(80, 'a'));
  // The source is the string's own tail, 2 of 80 characters. They would fit without the heap, yet
  // the buffer is kept until null is set.
  text.SetCharPtr(text.AsCharPtr() + 78);
  EXPECT_EQ(text, "aa");
  EXPECT_EQ(text.HeapCapacity(), 120);
  text.SetCharPtr(nullptr);
  EXPECT_EQ(text, "");
  EXPECT_EQ(text.HeapCapacity(), 0);
}

TEST(String, FormatCutsALongResult) {
  EXPECT_EQ(String::StaticFormat("%s", std::string(5000, 'a').c_str()).Length(), 4095);
}

TEST(String, OrdersByUnsignedBytesAndHashesBySignedOnes) {
  EXPECT_LT(String("AtkInfo"), String("AttackBox"));
  EXPECT_LT(String("Z"), String("a"));
  // As a signed char, C3 would be negative and sort before "z".
  EXPECT_LT(String("z"), String("\xC3\xA9"));
  EXPECT_EQ(String().HashCode(), 0);
  EXPECT_EQ(String("caf\xC3\xA9").HashCode(), 531687238);
}

TEST(String, Tokenizes) {
  EXPECT_THAT(String("ab,,c ").Tokenize(" ,"), ElementsAre("ab", "c"));
  EXPECT_THAT(String(", ,").Tokenize(" ,"), ElementsAre());
  // Without a quote character, empty tokens are dropped; a quoted empty one is kept. A quote
  // inside a token is ordinary text, and an unclosed one runs to the end.
  EXPECT_THAT(String(R"(x "a b" "" y"z)").Tokenize(" ", '"'), ElementsAre("x", "a b", "", "y\"z"));
  EXPECT_THAT(String("\"abc").Tokenize(" ", '"'), ElementsAre("abc"));

  const auto pairs = String::ParseKeyValuePairs(R"(name="my file" size=3 flag)");
  EXPECT_EQ(pairs["name"], "my file");
  EXPECT_EQ(pairs["size"], "3");
  EXPECT_EQ(pairs["flag"], "");
}

TEST(String, TrimsAndSubstitutes) {
  String text = "  a-b-c ";
  text.Trim(" ");
  text.SubstituteString("-", "--");
  // An empty search text leaves the string as it is.
  text.SubstituteString("", "x");
  EXPECT_EQ(text, "a--b--c");
  // The argument is a set of characters, not a suffix, so nothing remains.
  text.TrimRight("abc-");
  EXPECT_EQ(text, "");
}

TEST(String, SplitsPaths) {
  // One trailing slash is ignored, and a path without a separator is its own directory name.
  // Backslashes count only where there is no forward slash, so "a/b\c" gives "a/". The extension
  // is whatever follows the last dot, even across a slash.
  const struct {
    String path, dir, lastDir, extension;
  } cases[] = {
      {"a/b/c.png", "a/b/", "b", "png"},
      {"x/a/b/", "x/a/", "a", ""},
      {"b/", "b", "", ""},
      {"c.png", "c.png", "", "png"},
      {"a\\b\\c", "a\\b\\", "b", ""},
      {"a/b\\c", "a/", "", ""},
      {"dir.old/file", "dir.old/", "", "old/file"},
      {"data:x", "data:", "", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.path.ExtractDirName(), c.dir) << c.path;
    EXPECT_EQ(c.path.ExtractLastDirName(), c.lastDir) << c.path;
    EXPECT_EQ(c.path.GetFileExtension(), c.extension) << c.path;
  }
}

TEST(String, ReadsValuesLeniently) {
  for (const char* text : {"yes", "on", "true", "TRUE"}) EXPECT_TRUE(String(text).AsBool()) << text;
  for (const char* text : {"True", "1", "", "no"}) EXPECT_FALSE(String(text).AsBool()) << text;
  EXPECT_EQ(String(" -12abc").AsInt(), -12);
  // Missing components become 0, and surplus ones are ignored, as in the next line.
  EXPECT_EQ(String("1.5, 2").AsFloat3(), Math::float3(1.5f, 2, 0));
  EXPECT_EQ(String("1 2 3").AsFloat2(), Math::float2(1, 2));
  EXPECT_EQ(String("1,0,0,0 0,1,0,0 0,0,1,0 0,0,0,1").AsMatrix44(), Math::matrix44::IDENTITY);
}

TEST(String, MatchesWildcards) {
  // A range may run backwards, and a backslash makes the next character literal.
  for (const char* pattern : {"a*", "*c*", "a?c", "[b-a]bc", "[xa]\\bc"}) {
    EXPECT_TRUE(String::MatchPattern("abc", pattern)) << pattern;
  }
  // The pattern must cover the whole text, so "a?" and "*b" fail.
  for (const char* pattern : {"a?", "ab\\", "[]abc", "[abc", "*b", ""}) {
    EXPECT_FALSE(String::MatchPattern("abc", pattern)) << pattern;
  }
}

}  // namespace
