#include <gmock/gmock.h>

#include "drive/screen_steps.h"
#include "drive/short_cuts.h"
#include "fuzz/mutator.h"
#include "fuzz/trial.h"
#include "qv_code/qv_game/data/scene_names.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "support/temp_dir.h"

namespace Fuzz {
namespace {

class FuzzFindings : public testing::Test {
 protected:
  /// The sample's cloud text, with other values after every occurrence of some texts.
  std::string CloudWith(std::initializer_list<std::pair<std::string_view, std::string_view>> changes) const {
    std::string text = samples.cloud;
    for (const auto& [before, value] : changes) {
      EXPECT_THAT(text, testing::HasSubstr(before));
      for (size_t at = 0; (at = text.find(before, at)) != text.npos;) {
        at += before.size();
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
  const auto healthWith = [&](const std::string& text) {
    writable.write("info_user.svr", TextToSave(text).value());
    Drive::GameRun run({});
    EXPECT_TRUE(Drive::LogIn(run));
    return PlayerRecord().MaxHP;
  };
  const int trained = healthWith(samples.cloud);
  EXPECT_EQ(healthWith(CloudWith({{R"("CurSpellIndex":)", "999999999"}})), trained);
  EXPECT_LT(healthWith(CloudWith({{R"("CurSpellIndex":)", "-1"}})), trained);
}

TEST_F(FuzzFindings, ASkillThatTheRecordLacksCannotBeEquipped) {
  constexpr int kLostSlot = qvInfoUser::SkillTreeList[0][1];
  Drive::GameRun run({});
  ASSERT_TRUE(Drive::LogIn(run));
  PlayerRecord().EqusipedSkillSlot[0] = kNoKey;
  PlayerRecord().SkillSlots->SkillSlotList.Erase(kLostSlot);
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
  const std::string changed = ChangeValues(Input::Save, samples.save, 1).value();
  EXPECT_NE(changed, samples.save);
  EXPECT_TRUE(SaveToText(changed));
}

}  // namespace
}  // namespace Fuzz
