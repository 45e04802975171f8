/*
 * Feeds small sources, given as bytes in memory, to Pack::CheckForm and compares the diagnostics
 * with the expected text. Each case pairs a file name, whose ending decides whether XML rules
 * apply, with its bytes and the start of its one error.
 */
#include "pack/file_form.h"

#include <gtest/gtest.h>

#include "pack/diagnostics.h"

namespace {

TEST(FileForm, ASourceIsUtf8AndAnXmlOneIsWellFormedReportedAtTheLine) {
  struct Case {
    const char* file;
    std::string bytes;
    std::string error;  ///< Empty for a source that holds.
  };
  const Case cases[] = {
      {"a.xml", "<a>&amp;&lt;&#233;&#x2014;</a>", ""},
      {"a.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>Défis</a>", ""},
      {"a.xml", "<a>\n<b>Victoire&nbsp;!</b></a>", "a.xml:2: error: not well-formed XML: Entity 'nbsp' not defined"},
      {"a.xml", "<a>\n<!-- one -- two -->\n</a>", "a.xml:2: error: not well-formed XML: Double hyphen within comment"},
      {"a.svg", "<svg>\n<g>\n</svg>", "a.svg:3: error: not well-formed XML: "},
      {"a.tsx", "<a/>\n<b/>", "a.tsx:2: error: not well-formed XML: Extra content at the end of the document"},
      {"a.xml", "<a>\n\x01</a>", "a.xml:2: error: not well-formed XML: "},
      {"a.xml", "", "a.xml:1: error: not well-formed XML: Document is empty"},
      // A declaration of another encoding changes nothing: the game reads UTF-8.
      {"a.tmx", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<map>\nD\xE9</map>",
       "a.tmx:3: error: the byte 0xE9 is not UTF-8"},
      {"a.rig", "# one\nanim \xFF\n", "a.rig:2: error: the byte 0xFF is not UTF-8"},
      // Another kind of file is no XML.
      {"a.inc", "# &nbsp; -- <b>\n", ""},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so that the count of lines below is that of one source.
    Pack::Diagnostics diagnostics;
    Pack::CheckForm(c.file, c.bytes, diagnostics);
    if (c.error.empty()) {
      EXPECT_EQ(diagnostics.Text(), "") << c.bytes;
    } else {
      EXPECT_EQ(diagnostics.Lines().size(), 1u) << diagnostics.Text();
      // Compares the beginning alone, as several cases leave the parser's own wording open after
      // "not well-formed XML: ".
      EXPECT_TRUE(diagnostics.Text().starts_with(c.error)) << diagnostics.Text();
    }
  }
}

}  // namespace
