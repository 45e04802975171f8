/*
 * Checks the XML reader, the XML writer and the loading and saving of whole TinyXML documents, all
 * over streams in memory. The reader is a cursor over a parsed tree: it has to be opened first,
 * and its moves decide which node the attribute and content calls see. The writer gathers nodes
 * and puts out its text when it goes away.
 */
#include <gmock/gmock.h>

#include "framework/io/memory_stream.h"
#include "framework/io/xml_documents.h"
#include "framework/io/xml_reader.h"
#include "framework/io/xml_writer.h"
#include "framework/support/console_capture.h"

namespace {

constexpr const char* kDocument =
    R"(<Root n="12" at="1.5, 2"><a><b>text</b></a><Item id="1"/><Other/><Item id="2"/></Root>)";

class XmlReading : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(reader.Open()); }

  Testing::ConsoleCapture log;
  IO::XmlReader reader{IO::MemoryStream::FromBytes(kDocument)};
};

TEST_F(XmlReading, FollowsPaths) {
  // An empty step is skipped and ".." climbs, so "a//b/../../Item" goes Root, a, b, a, Root, Item.
  // In the next list "/a" fails because an absolute path has to name the root first.
  for (const char* path : {"a/b", "/Root/a", "./a", "a//b/../../Item"}) EXPECT_TRUE(reader.HasNode(path)) << path;
  for (const char* path : {"", "/", "/.", "b", "/a", "..", "/.."}) EXPECT_FALSE(reader.HasNode(path)) << path;
  EXPECT_TRUE(log.contains("FindNode(..): path points above root node!"));

  reader.SetToNode("a/b");
  // A move that fails must leave the cursor where it was, so the path and text below are still
  // those of a/b.
  reader.SetToNode("nowhere");
  EXPECT_TRUE(log.contains("XmlReader::SetToNode(nowhere): node to found!"));
  EXPECT_EQ(reader.GetCurrentNodePath(), "/Root/a/b");
  EXPECT_EQ(reader.GetContent(), "text");
}

TEST_F(XmlReading, ALoopOverChildrenEndsOnTheParent) {
  std::vector<int> ids;
  // When SetToNextChild finds no further Item it returns false and puts the cursor back on Root,
  // so the attributes read after the loop are those of the root.
  for (bool found = reader.SetToFirstChild("Item"); found; found = reader.SetToNextChild("Item")) {
    ids.push_back(reader.GetInt("id"));
  }
  EXPECT_THAT(ids, testing::ElementsAre(1, 2));
  EXPECT_THAT(reader.GetAttrs(), testing::ElementsAre("n", "at"));
}

TEST_F(XmlReading, OnlyARequiredAttributeIsMissedAloud) {
  EXPECT_EQ(reader.GetFloat2("at"), Math::float2(1.5f, 2));
  EXPECT_EQ(reader.GetOptInt("n", 5), 12);
  EXPECT_EQ(reader.GetOptInt("m", 5), 5);
  EXPECT_EQ(log.text(), "");
  EXPECT_EQ(reader.GetInt("m"), 0);
  EXPECT_TRUE(log.contains("XmlReader: attribute 'm' doesn't exist on node 'Root'!"));
}

TEST_F(XmlReading, AboveTheRootThereIsNothing) {
  // One step up from the root succeeds and leaves no current node; a second one fails. An absolute
  // path still works from there.
  ASSERT_TRUE(reader.SetToParent());
  EXPECT_FALSE(reader.SetToParent() || reader.SetToFirstChild() || reader.SetToNextChild() || reader.HasNode("a") ||
               reader.HasAttr("n") || reader.HasContent());
  EXPECT_EQ(reader.GetCurrentNodeName() + reader.GetCurrentNodePath() + reader.GetString("n"), "");
  EXPECT_TRUE(reader.HasNode("/Root"));
}

TEST(XmlReader, OpensOnlyADocumentWithARoot) {
  std::string deep;
  // Nesting this deep has to end in an ordinary failure and not exhaust the stack.
  for (int i = 0; i < 100'000; ++i) deep += "<a>";
  for (const char* text : {"", " \n", "<?xml version=\"1.0\"?>", "<!-- a -->", "<a><b></a>", deep.c_str()}) {
    IO::XmlReader reader(IO::MemoryStream::FromBytes(text));
    EXPECT_FALSE(reader.Open()) << text;
    EXPECT_FALSE(reader.IsOpen() || reader.GetStream()->IsOpen());
    EXPECT_EQ(reader.GetProblems().size(), 1u);
  }
  EXPECT_TRUE(IO::XmlReader(IO::MemoryStream::FromBytes("\n\xEF\xBB\xBF<a/>")).Open());
}

TEST(XmlWriter, PrintsAnIndentedDocumentWhenItEnds) {
  const auto stream = IO::MemoryStream::Create();
  {
    IO::XmlWriter writer(stream);
    ASSERT_TRUE(writer.Open());
    writer.BeginNode("Config");
    writer.SetInt("volume", 0);
    writer.SetString("name", "\"<\"");
    // Setting an attribute again replaces its value in place, so volume stays ahead of name.
    writer.SetInt("volume", 1);
    writer.BeginNode("Pad");
    writer.SetFloat2("at", {0.1f, -2});
    writer.EndNode();
    writer.WriteComment("note");
    writer.BeginNode("Text");
    writer.WriteContent("a&b");
    writer.EndNode();
    writer.EndNode();
  }
  EXPECT_EQ(stream->GetBytes(), R"(<?xml version="1.0" encoding="UTF-8" ?>
<Config volume="1" name='&quot;&lt;&quot;'>
    <Pad at="0.100000,-2.000000" />
    <!--note-->
    <Text>a&amp;b</Text>
</Config>
)");
}

TEST(XmlDocuments, OneLoadedForEditingKeepsItsMarkAndGetsLineFeeds) {
  const auto opened = [](std::string_view bytes) {
    const auto stream = IO::MemoryStream::FromBytes(bytes);
    stream->Open();
    return stream;
  };
  TiXmlDocument document;
  EXPECT_FALSE(IO::LoadStream(document, nullptr));
  EXPECT_STREQ(document.ErrorDesc(), "Failed to open file");
  EXPECT_FALSE(IO::LoadStream(document, opened("")));
  EXPECT_STREQ(document.ErrorDesc(), "Error document empty.");

  // CR LF and a lone CR each turn into a single line feed, and the byte order mark returns on
  // saving.
  ASSERT_TRUE(IO::LoadStream(document, opened("\xEF\xBB\xBF<A><!--1\r\n2\r3--></A>")));
  const auto saved = opened("");
  EXPECT_TRUE(IO::SaveStream(document, saved));
  EXPECT_EQ(saved->GetBytes(), "\xEF\xBB\xBF<A>\n    <!--1\n2\n3-->\n</A>\n");
}

}  // namespace
