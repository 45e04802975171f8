#include <gmock/gmock.h>

#include <filesystem>

#include "platform/layout/layout_reader.h"
#include "platform/layout/words.h"
#include "qv_code/support/whole_game_fixture.h"
#include "support/source_dir.h"

namespace {

namespace fs = std::filesystem;

/// The packaged names of all that content/layouts holds, but for shared definitions and words.
std::vector<std::string> AllLayouts() {
  const fs::path sources = Testing::SourceDir() + "content/layouts";
  std::vector<std::string> layouts;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
    fs::path name = entry.path().lexically_relative(sources);
    if (name.extension() != ".xml" || *name.begin() == "shared" || *name.begin() == "words") continue;
    layouts.push_back("ccb_data_opt/" + name.replace_extension(".ccbi").string());
  }
  return layouts;
}

class EveryLayout : public Testing::WholeGameTest, public testing::WithParamInterface<int> {};

// What a layout binds on its owner is checked where there is one: pumo-drive does so on every screen.
TEST_P(EveryLayout, LoadsWithEveryMemberAndSelectorBound) {
  options.deviceLanguage = static_cast<Host::Language>(GetParam());
  ASSERT_NO_FATAL_FAILURE(LaunchToMainMenu());
  const std::vector<std::string> layouts = AllLayouts();
  ASSERT_FALSE(layouts.empty());

  for (const std::string& file : layouts) {
    SCOPED_TRACE(file);
    log.clear();
    Engine::Node* root = Engine::LayoutReader().read(file);
    EXPECT_NE(root, nullptr);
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
