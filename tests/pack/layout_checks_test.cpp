/*
 * Spoils copies of the game's real layouts and expects Pack::CheckLayouts to report each mistake
 * at its place. The fixture builds a content folder and an output folder, Spoil swaps one piece of
 * text in a layout and returns its line, and Check runs all the layout checks over the result. The
 * order matters: the untouched layouts must pass first, then the mistakes are made, and one run
 * has to find them all.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/support/pack_fixture.h"
#include "platform/host/files.h"
#include "support/source_dir.h"

namespace {

namespace fs = std::filesystem;

/// The game's own layouts, pictures and tables, in folders where a test may spoil them.
class LayoutChecks : public Testing::PackFixture {
 protected:
  // The tables are copied, but the assets are linked, which spares copying all of them for each
  // test. The links point at the real files, so a test must replace a link and not write through
  // it.
  LayoutChecks() {
    fs::create_directories(m_dir.path("content"));
    fs::copy(Testing::SourceDir() + "content/tables", m_dir.path("content/tables"));
    for (const fs::path& file : Pack::ListFiles(m_assets)) {
      const fs::path link = m_dir.path("out") / file.lexically_relative(m_assets);
      // Making a link does not make its folder.
      fs::create_directories(link.parent_path());
      fs::create_symlink(file, link);
    }
  }

  std::string Check() {
    // Cleared first, so that a second call does not repeat the reports of the first.
    m_diagnostics = {};
    Pack::CheckLayouts(Pack::ContentView(m_dir.path("content"), m_dir.path("out"), m_diagnostics));
    return Errors();
  }

  /// Replaces the first `good` of a layout, and gives the number of its line.
  int Spoil(const std::string& layout, const char* good, const char* bad) {
    const std::string file = "ccb_data_opt/" + layout + ".ccbi";
    // Reads the asset itself, not the file in the output folder, so a second Spoil of the same
    // layout would undo the first. An unreadable file counts as empty text, in which nothing is
    // found, and gives 0.
    std::string text = Pack::ReadFile(m_assets / file).value_or("");
    const size_t at = text.find(good);
    if (at == text.npos) return 0;
    // The link has to go first: writing through it would change the game's own file.
    fs::remove(m_dir.path("out/" + file));
    m_dir.write("out/" + file, text.replace(at, std::strlen(good), bad));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
  }

  // Set before the constructor's body runs, which needs it to list the assets.
  const fs::path m_assets = Host::assetRoot();
};

TEST_F(LayoutChecks, AMistakeThatWouldStrandThePlayerIsReportedWithFileAndLine) {
  // The untouched layouts must give no report, or a match further down could come from the game's
  // own files.
  ASSERT_EQ(Check(), "");

  // One mistake a file, so that a single run finds them all.
  const struct {
    const char *layout, *good, *bad, *report;
    // False where the report stands at another line than the edit, as when something is missing
    // from the file; any line number will do then.
    bool isAtThatLine = true;
  } cases[] = {
      {"ingame_play", "tag=\"3\"", "tag=\"4\"", "ctrlEvade: its tag must be its input, 3"},
      {"ingame", "name=\"ani_gamestart ", "loop=\"true\" name=\"ani_gamestart ", "ani_gamestart: must not loop"},
      {"ingame_boss_bar", "anchor=\"left\"", "", "sprBossBar: must be anchored at its left end"},
      {"ingame_popup_pause", "on=\"owner.onResume\"", "", "onResume: must be in reach", false},
      {"ingame_result", "<shield/>", "", "needs a <shield/>", false},
      {"common_tutorial", "visible=\"false\"", "", "must start hidden"},
      {"common_popup", "\"btnOk\" visible=\"true\"", "\"btnOk\" visible=\"false\"", "play_edit_ok: must show", false},
      {"common_loading", "<layout ", "<layout colour=\"red\" ", ""},
      {"inven", "tag=\"{12 + row}\"", "tag=\"{row}\"", "onHelpStat: a help tag is 6, 7, or 12 to 99"},
      {"world", "tag=\"{i}\"", "tag=\"{i + 1}\"", "onEnterWorld: its buttons must have the tags 0 1 2 3"},
      {"slotmachine", "size=\"150,150\"", "", "NodeSlotBarStart: needs a size"},
      {"main", "owner.onOption", "owner.onOptoin", "needs a button for \"owner.onOption\"", false},
      {"gacha", "CCBLayerRandomLoader", "CCBLayerBaseLoader", "its class must be \"CCBLayerRandomLoader\""},
      {"story/intro_kyle", "autoplay=\"play\"", "", "needs an autoplay timeline that ends"},
      {"ingame_treasure_box", "name=\"box_01\"", "loop=\"true\" name=\"box_01\"", "box_01: must not loop"},
  };
  std::vector<std::string> expected;
  for (const auto& [layout, good, bad, report, isAtThatLine] : cases) {
    const int line = Spoil(layout, good, bad);
    // Stops the test when a layout no longer holds the text to spoil; otherwise the missing report
    // would look like a failure of the check.
    ASSERT_GT(line, 0) << layout << " has no " << good;
    const std::string lineNumber = isAtThatLine ? std::to_string(line) : "[0-9]+";
    // The report names the source layouts/NAME.xml, although the file that was edited is
    // ccb_data_opt/NAME.ccbi. The case with an empty report asks for nothing but an error at that
    // line.
    expected.push_back(std::string("layouts/") + layout + ".xml:" + lineNumber + ": error: " + report);
  }
  // What the code declares and a file lacks, at the line of code that declares it.
  ASSERT_GT(Spoil("common_guide_arrow", "member=\"SprArrow\"", "id=\"SprArrow\""), 0);
  expected.push_back("\\.cpp:[0-9]+: error: member SprArrow is not in the layout layouts/common_guide_arrow\\.xml");
  ASSERT_GT(Spoil("skill", "name=\"play_skill_levelup\"", "name=\"levelup\""), 0);
  expected.push_back(
      "qv_ccb_layer_skill\\.cpp:[0-9]+: error: the game runs a timeline \"play_skill_levelup\", which "
      "layouts/skill\\.xml lacks");

  const std::string errors = Check();
  // Each text is a regular expression sought anywhere in the errors, so neither their order nor
  // further reports matter.
  for (const std::string& report : expected) EXPECT_THAT(errors, testing::ContainsRegex(report));
}

TEST_F(LayoutChecks, AHintMustLieOverTheControlThatItWaitsFor) {
  // Moves the control 400 to the left, from 918 to 518. The error then belongs to the tutorial's
  // layout, which was not touched, because its InputRect no longer lies over the control.
  ASSERT_GT(Spoil("ingame_play", "at=\"918, padY - 2\"", "at=\"518, padY - 2\""), 0);
  EXPECT_THAT(Check(), testing::ContainsRegex("tutorial.xml:[0-9]+: error: InputRect: must lie over .*ctrlEvade"));
}

}  // namespace
