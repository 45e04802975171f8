/*
 * Checks the exact text the JSON writer produces and how forgiving the reader is. The writer puts
 * all values into one root object that it opens and closes itself. The reader returns zero or
 * empty values instead of failing, and HasMistypedValue tells a value of the wrong kind from one
 * that is absent.
 */
#include <gtest/gtest.h>

#include "framework/io/json_reader.h"
#include "framework/io/json_writer.h"
#include "framework/io/memory_stream.h"

namespace {

TEST(JsonWriter, WritesOneCompactObject) {
  const auto stream = IO::MemoryStream::Create();
  IO::JsonWriter writer(stream);
  ASSERT_TRUE(writer.Open());
  writer.Close();
  EXPECT_EQ(stream->GetBytes(), "{}");

  ASSERT_TRUE(writer.Open());
  writer.SetString("s", "\"");
  writer.SetFloat2("p", {1, 0.1f});
  writer.StartArray("a");
  // Array elements have no name, so an empty one is passed.
  writer.SetInt("", 1);
  writer.StartObject("");
  writer.SetBool("b", true);
  writer.EndObject();
  writer.EndArray();
  EXPECT_FALSE(writer.HasFailed());
  // JSON has no form for NaN, so null is written to keep the text valid and the writer is marked
  // as failed.
  writer.SetFloat("f", NAN);
  writer.Close();
  EXPECT_TRUE(writer.HasFailed());
  EXPECT_EQ(stream->GetBytes(), R"({"s":"\"","p":[1.0,0.10000000149011612],"a":[1,{"b":true}],"f":null})");
}

TEST(JsonReader, GivesZeroForWhatIsMissingOrOfAnotherType) {
  // 4294967296 is 2 to the power of 32, one more than 32 bits can hold, so it reads as 0 and is
  // not cut down to fit.
  IO::JsonReader reader(IO::MemoryStream::FromBytes(
      R"({"one":1,"huge":4294967296,"text":"7","pair":[1,2.5],"mixed":[1,"2"],"inner":{"one":2}})"));
  ASSERT_TRUE(reader.Open());
  EXPECT_EQ(reader.GetFloat("one"), 1);
  EXPECT_EQ(reader.GetFloat2("pair"), Math::float2(1, 2.5f));
  EXPECT_FALSE(reader.GetBool("one"));
  EXPECT_EQ(reader.GetString("one"), "");
  for (const char* name : {"huge", "text", "pair", "missing"}) EXPECT_EQ(reader.GetInt(name), 0) << name;
  for (const char* name : {"pair", "mixed", "one", "missing"})
    EXPECT_EQ(reader.GetFloat3(name), Math::float3()) << name;

  // StartObject needs its EndObject even when the name is missing or no object. Inside such an
  // object every lookup gives 0, not the value 1 from the root.
  for (const auto& [name, one] : {std::pair{"inner", 2}, {"missing", 0}, {"pair", 0}}) {
    reader.StartObject(name);
    EXPECT_EQ(reader.GetInt("one"), one) << name;
    reader.EndObject();
  }
  EXPECT_EQ(reader.GetInt("one"), 1);
}

TEST(JsonReader, OpensOnlyAnObjectHoweverDeep) {
  // A million open brackets would overflow the stack of a parser that calls itself for each level.
  const std::string opening(1'000'000, '[');
  for (const char* text : {"", "{", "[]", "3", "{}x", opening.c_str()}) {
    IO::JsonReader reader(IO::MemoryStream::FromBytes(text));
    EXPECT_FALSE(reader.Open());
    EXPECT_FALSE(reader.HasMember("a"));
  }
  const std::string deep = "{\"a\":" + opening + std::string(opening.size(), ']') + "}";
  EXPECT_TRUE(IO::JsonReader(IO::MemoryStream::FromBytes(deep)).Open());
}

TEST(JsonReader, AVectorWithTooFewNumbersIsMistypedButAMissingOneIsNot) {
  IO::JsonReader reader(IO::MemoryStream::FromBytes(R"({"pair":[1,2]})"));
  ASSERT_TRUE(reader.Open());
  reader.GetFloat2("pair");
  reader.GetFloat3("missing");
  EXPECT_FALSE(reader.HasMistypedValue());
  // The array exists but has two numbers where three are needed, which counts as mistyped.
  reader.GetFloat3("pair");
  EXPECT_TRUE(reader.HasMistypedValue());
}

}  // namespace
