#include <gmock/gmock.h>

#include "action/runtime/managers/util_manager.h"
#include "fuzz/mutator.h"
#include "platform/host/files.h"
#include "qv_code/qv_game/player/qv_info_user.h"
#include "support/source_dir.h"

namespace Fuzz {
namespace {

std::string Seed(const std::string& name) { return Host::readFile(Testing::SourceDir() + "tests/fuzz/corpus/" + name); }

// libFuzzer changes what the mutator made, again and again, and the mutator remembers where the values of what it made
// lie. Were it wrong, it would soon write over the form itself.
TEST(Mutator, ChangesOfChangesKeepTheForm) {
  std::string text = Seed("cloud/after_world_1.json"), save = Seed("save/after_world_1.svr");
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    text = ChangeValues(Input::Cloud, text, seed).value();
    qvInfoUser record;
    ASSERT_TRUE(UtilManager::ReadJsonFromString(Util::String(text), &record)) << text;

    const std::optional<std::string> changed = ChangeValues(Input::Save, save, seed);
    if (!changed) continue;  // A count changed, and the save no longer reads whole.
    EXPECT_EQ(changed->size(), save.size());
    EXPECT_NE(*changed, save);
    save = *changed;
  }
}

}  // namespace
}  // namespace Fuzz
