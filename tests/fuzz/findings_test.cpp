/*
 * Feeds damaged or odd player data to the game and expects it to cope. FuzzFindings edits sample
 * texts and runs them through Try or a full GameRun; FastReaders sends stored files through
 * Readers. In both, an empty optional from Try means that no fault was found.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "drive/screen_steps.h"
#include "drive/short_cuts.h"
#include "fuzz/mutator.h"
#include "fuzz/readers.h"
#include "fuzz/trial.h"
#include "qv_code/qv_game/data/scene_names.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "support/source_dir.h"
#include "support/temp_dir.h"

namespace Fuzz {
namespace {

// Writable is declared before samples, so it is constructed before Samples::Make runs and outlives
// the result.
class FuzzFindings : public testing::Test {
 protected:
  /// The sample's cloud text, with other values after every occurrence of some texts.
  std::string CloudWith(std::initializer_list<std::pair<std::string_view, std::string_view>> changes) const {
    std::string text = samples.cloud;
    for (const auto& [before, value] : changes) {
      // Without this check, a key that is no longer in the sample would leave the text unchanged
      // and the test would prove nothing.
      EXPECT_THAT(text, testing::HasSubstr(before));
      for (size_t at = 0; (at = text.find(before, at)) != text.npos;) {
        at += before.size();
        // Replaces up to the next comma or closing bracket, so a text that ends in "[" changes
        // only the first element of the list. The old value must not contain such a character
        // itself.
        text.replace(at, text.find_first_of(",]}", at) - at, value);
      }
    }
    return text;
  }

  Testing::TempWritableDir writable;
  Samples samples = Samples::Make();
};

TEST_F(FuzzFindings, KeysThatLeadNowhereDoNoHarm) {
  const std::string text = CloudWith({
      {R"("EqusipedItem":[)", "7"},
      {R"("EqusipedSkillSlot":[)", "31"},
      {R"("CurSpellIndex":)", "-2"},
      {R"("SkillDataIndex":)", "1"},
  });
  EXPECT_EQ(Try(samples, Input::Cloud, text), std::nullopt);
  EXPECT_EQ(Try(samples, Input::Save, TextToSave(text).value()), std::nullopt);
}

TEST_F(FuzzFindings, AStatWhoseSpellIsGoneKeepsWhatWasBought) {
  // The save must be written before the GameRun starts, since logging in loads the record that is
  // then asked for its health.
  const auto healthWith = [&](const std::string& text) {
    writable.write("info_user.svr", TextToSave(text).value());
    Drive::GameRun run({});
    EXPECT_TRUE(Drive::LogIn(run));
    return PlayerRecord().MaxHP;
  };
  const int trained = healthWith(samples.cloud);
  EXPECT_EQ(healthWith(CloudWith({{R"("CurSpellIndex":)", "999999999"}})), trained);
  // An index that names no spell keeps the trained health, but -1 must lower it. This shows that
  // the index does matter, so the check above cannot pass by accident.
  EXPECT_LT(healthWith(CloudWith({{R"("CurSpellIndex":)", "-1"}})), trained);
}

TEST_F(FuzzFindings, ASkillThatTheRecordLacksCannotBeEquipped) {
  constexpr int kLostSlot = qvInfoUser::SkillTreeList[0][1];
  Drive::GameRun run({});
  ASSERT_TRUE(Drive::LogIn(run));
  // Emptied first, so that the final check can tell a refused tap from an earlier choice.
  PlayerRecord().EqusipedSkillSlot[0] = kNoKey;
  PlayerRecord().SkillSlots->SkillSlotList.Erase(kLostSlot);
  // An assertion, because if the tap never happened the slot would stay empty anyway.
  ASSERT_TRUE(Drive::GoToScene(run, SceneName::kSkill) && Drive::TapButton(run, "onClickSkillTree", kLostSlot));
  EXPECT_EQ(PlayerRecord().EqusipedSkillSlot[0], kNoKey);
}

TEST_F(FuzzFindings, InputsThatAreCutShortCostNoFile) {
  for (const Input input : {Input::Save, Input::Cloud, Input::Settings}) {
    const std::string& whole = samples.Of(input);
    EXPECT_EQ(Try(samples, input, whole.substr(0, whole.size() / 2)), std::nullopt);
  }
}

// Or the fuzzer would never get past the reader.
TEST_F(FuzzFindings, AChangedSaveCanStillBeRead) {
  // The seed is fixed, so each run makes the same change.
  const std::string changed = ChangeValues(Input::Save, samples.save, 1).value();
  EXPECT_NE(changed, samples.save);
  EXPECT_TRUE(SaveToText(changed));
}

/// The fast readers, against the record of a player who has cleared world 1. Each input is a folder of files under
/// tests/fuzz/corpus and tests/fuzz/findings.
class FastReaders : public testing::Test {
 protected:
  static constexpr std::pair<const char*, Input> kFolders[] = {
      {"save", Input::Save}, {"cloud", Input::Cloud}, {"settings", Input::Settings}};

  static std::string Fixture(const std::string& name) { return Host::readFile(Folder() + name); }
  static std::string Folder() { return Testing::SourceDir() + "tests/fuzz/"; }

  Testing::TempWritableDir writable;
  Readers readers{Fixture("corpus/save/after_world_1.svr")};
};

TEST_F(FastReaders, TakeTheSeedsAndTheFindingsWithoutAFault) {
  namespace fs = std::filesystem;
  for (const auto& [folder, input] : kFolders) {
    int seeds = 0;
    for (const std::string set : {"corpus/", "findings/"}) {
      // With an error code, a folder that does not exist gives an empty loop instead of an
      // exception. A set of findings may thus be absent.
      std::error_code missing;
      for (const fs::directory_entry& file : fs::directory_iterator(Folder() + set + folder, missing)) {
        // Adds 1 for a file from the corpus and 0 for a finding.
        seeds += set == "corpus/";
        EXPECT_EQ(readers.Try(input, Host::readFile(file.path().string())), std::nullopt) << file.path();
      }
    }
    // Catches a wrong path, with which the loops would pass without reading anything.
    EXPECT_GT(seeds, 0) << folder;
  }
}

}  // namespace
}  // namespace Fuzz
