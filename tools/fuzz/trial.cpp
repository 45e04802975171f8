/*
 * Runs a whole game, from login to closing, on two files in the writable directory. One function
 * plays a game to make the good samples; the other lays them out again with one input swapped, and
 * hands the running game to the check for that kind of input. The check's answer decides whether
 * the menus and a stage are toured. Both functions wipe the same directory and use the game's
 * global account and settings, so they must not overlap.
 */
#include "fuzz/trial.h"

#include <filesystem>

#include "drive/monkey.h"
#include "drive/screen_steps.h"
#include "drive/shopper.h"
#include "drive/short_cuts.h"
#include "drive/veteran.h"
#include "platform/host/desktop_activity.h"
#include "platform/host/files.h"
#include "qv_code/native_sdk_result.h"
#include "qv_code/qv_game/data/scene_names.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/player/qv_user_config.h"

namespace Fuzz {
namespace {

using Drive::GameRun;

constexpr int kSampleStages = 25;
constexpr int kTapsPerMenu = 5;
constexpr const char* kMenus[] = {SceneName::kMain, SceneName::kWorld,  SceneName::kSelect, SceneName::kChallenge,
                                  SceneName::kSlot, SceneName::kRandom, SceneName::kSkill,  SceneName::kInven,
                                  SceneName::kStat, SceneName::kLobby};
/// With the companion, and without.
constexpr int kStages[] = {ChallengeStageKey(0), WorldStageKey(0, 0)};
constexpr double kStageOpeningSeconds = 2;

std::string SavePath() { return Host::writableDirectory() + qvNetManager::kSaveFileName; }
std::string SettingsPath() { return Host::writableDirectory() + qvUserConfig::kFileName; }

void EmptyWritableDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(Host::writableDirectory(), ignored);
}

// Leaves quietly when the stage is not entered or the opening wait fails.
void WinStage(GameRun& run, int key) {
  using Engine::KeyCode;
  if (!Drive::EnterStage(run, key) || !run.Wait(kStageOpeningSeconds)) return;
  for (const KeyCode code : {KeyCode::S, KeyCode::D, KeyCode::F, KeyCode::F10})
    run.HoldKey(code, Drive::kSettleSeconds);
  // The result is not looked at, so the tapping goes ahead even when neither button turns up in
  // time.
  run.WaitUntil([&] { return Drive::HasButton(run, "onSelect") || Drive::HasButton(run, "onOk"); },
                Drive::kPatienceSeconds);
  Drive::Monkey(run).Rummage(kTapsPerMenu);
}

void Tour(GameRun& run) {
  for (const char* menu : kMenus) {
    if (Drive::GoToScene(run, menu)) Drive::Monkey(run).Rummage(kTapsPerMenu);
  }
  // An even seed picks the challenge stage and an odd one the world stage. The seed comes from the
  // input's bytes, so the same input meets the same stage.
  WinStage(run, kStages[run.GetSeed() % std::size(kStages)]);
  // What the game has written since, it must read without complaint.
  if (Account().SaveAllData() && !Account().LoadAllData()) run.Fail("the game refuses its own save");
}

// Each of these is true when the game has taken the input, and there is something new to see in the menus.

bool CheckSave(GameRun& run, std::string_view bytes) {
  // The directory was emptied before the start, so a file by this name can only come from this
  // run, and it is the sign that the save was refused.
  const std::string aside = SavePath() + ".damaged";
  if (!Host::fileExists(aside)) return true;
  if (Host::readFile(aside) != bytes) run.Fail("the damaged save was not kept as it was");
  return false;
}

bool CheckSettings(GameRun& run, const Samples& samples) {
  return Host::readFile(SavePath()) == samples.save || run.Fail("the settings changed the save");
}

bool RestoreCloudCopy(GameRun& run, std::string_view text) {
  // Read after the login, so that what the login itself wrote does not count as a change.
  const std::string before = Host::readFile(SavePath());
  run.ExpectErrors(true);
  NativeSDKResult(static_cast<int>(Host::ActivityCode::CloudLoaded), 0, {}, Util::String(text));
  run.ExpectErrors(false);
  // Leaving the main menu is the sign that the copy was taken, and the game must then find its way
  // back there. Still being there means a refusal, and only then must the save be unchanged.
  if (run.GetSettledScene() != SceneName::kMain) return Drive::AwaitScene(run, SceneName::kMain);
  if (Host::readFile(SavePath()) != before) run.Fail("a cloud copy that was refused changed the save");
  return false;
}

}  // namespace

Samples Samples::Make() {
  EmptyWritableDirectory();
  GameRun run({});
  Drive::LogIn(run);
  Drive::MakeVeteran(kSampleStages);
  Drive::Shopper(run).Spend();
  Drive::MakeVeteran(kSampleStages);
  UserConfig().CheckedCutSceneIndex = {kIntroCutScene, kFinaleCutScene};
  UserConfig().SaveUserConfig();

  Util::String cloud;
  UtilManager::WriteJsonToString(cloud, &PlayerRecord());
  // The save and the settings are read back from disk, while the cloud text comes from the record
  // in memory, so the run must still be alive here.
  return {Host::readFile(SavePath()), cloud.Str(), Host::readFile(SettingsPath())};
}

const std::string& Samples::Of(Input input) const {
  return input == Input::Save ? save : input == Input::Cloud ? cloud : settings;
}

std::optional<std::string> Try(const Samples& samples, Input input, std::string_view bytes) {
  EmptyWritableDirectory();
  // For a cloud copy both files are the samples, and the bytes come in only after the main menu is
  // reached.
  Host::writeFile(SavePath(), input == Input::Save ? bytes : samples.save);
  Host::writeFile(SettingsPath(), input == Input::Settings ? bytes : samples.settings);

  GameRun run({.seed = static_cast<uint32_t>(std::hash<std::string_view>()(bytes)), .expectsErrors = true});
  UserConfig().ClearTutorial = true;
  // The main menu is the first to show the record, so the complaints must be over before it is entered.
  run.WaitUntil([] { return !Account().GetUID().IsEmpty(); }, Drive::kPatienceSeconds);
  run.ExpectErrors(false);
  if (!Drive::AwaitScene(run, SceneName::kMain)) return run.GetFailure();

  const bool isTaken = input == Input::Save    ? CheckSave(run, bytes)
                       : input == Input::Cloud ? RestoreCloudCopy(run, bytes)
                                               : CheckSettings(run, samples);
  // A refused input skips the tour but is still closed and checked.
  if (isTaken) Tour(run);
  run.Close();
  run.Check();
  return run.GetFailure();
}

}  // namespace Fuzz
