/*
 * Reads each shipped layout in each device language and expects a node tree with everything bound
 * and no error in the log. The language goes into the options before the launch.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/layout/layout_reader.h"
#include "platform/layout/words.h"
#include "qv_code/support/shipped_layouts.h"
#include "qv_code/support/whole_game_fixture.h"

namespace {

namespace fs = std::filesystem;

class EveryLayout : public Testing::WholeGameTest, public testing::WithParamInterface<int> {};

// What a layout binds on its owner is checked where there is one: pumo-drive does so on every screen.
TEST_P(EveryLayout, LoadsWithEveryMemberAndSelectorBound) {
  options.deviceLanguage = static_cast<Host::Language>(GetParam());
  ASSERT_NO_FATAL_FAILURE(LaunchToMainMenu());
  const std::vector<std::string> layouts = Testing::ShippedLayouts();
  ASSERT_FALSE(layouts.empty());

  for (const std::string& file : layouts) {
    SCOPED_TRACE(file);
    // Clearing per file ties a logged error to the layout named in the trace.
    log.clear();
    // The part from the first slash on is kept, so "ccb_data/lobby.ccbi" is read as
    // "ccb_data_opt/lobby.ccbi".
    Engine::Node* root = Engine::LayoutReader().read("ccb_data_opt" + file.substr(file.find('/')));
    EXPECT_NE(root, nullptr);
    // EXPECT_NE does not leave the test, so a null root must be kept from the dereference while
    // the remaining files still get their turn.
    if (root) {
      EXPECT_THAT(Engine::bindingProblems(*root), testing::IsEmpty());
    }
    for (const Testing::LogCapture::Line& line : log.lines()) {
      EXPECT_FALSE(line.priority == Host::LogPriority::Error || line.text.starts_with("*** ERROR")) << line.text;
    }
    Engine::drainAutoreleasePool();
  }
}

INSTANTIATE_TEST_SUITE_P(InLanguage, EveryLayout, testing::Range(0, Host::kLanguageCount), [](const auto& info) {
  return std::string(Host::languageCode(static_cast<Host::Language>(info.param)));
});

}  // namespace
