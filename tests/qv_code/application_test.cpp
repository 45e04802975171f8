/*
 * Starts the whole game on a windowless host and follows it through scenes and popups. The first
 * group covers launching: the choice of language, damaged data files, the way to the tutorial and
 * the nickname. The second begins at the main menu and passes in results as the platform would
 * deliver them, then checks the popup, the scene and the player's record. Launching again within a
 * test keeps what was stored, and several tests rely on that.
 */
#include "platform/host/desktop_activity.h"
#include "platform/layout/words.h"
#include "qv_code/native_sdk_result.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/managers/win_platform.h"
#include "qv_code/support/whole_game_fixture.h"

namespace {

using Host::ActivityCode;
using Host::Language;

using StartUp = Testing::WholeGameTest;

TEST_F(StartUp, AsksTheDeviceForItsLanguageOnlyWhileNoneIsStored) {
  const auto launchOn = [this](Language device) {
    options.deviceLanguage = device;
    Launch();
    // The engine and the game's own tables hold the language separately, so both must agree after
    // each launch.
    EXPECT_EQ(ResourceManager::m_LangType, static_cast<int>(Engine::language()));
    return Engine::language();
  };
  EXPECT_EQ(launchOn(Language::Korean), Language::Korean);
  // The first launch stored Korean, which now outranks the device.
  EXPECT_EQ(launchOn(Language::German), Language::Korean);

  Application().DeleteUserConfig();
  EXPECT_EQ(launchOn(Language::German), Language::German);

  // One past the last language: a stored value out of range counts as none, and the device is
  // asked again.
  UserConfig().Language = Host::kLanguageCount;
  UserConfig().SaveUserConfig();
  EXPECT_EQ(launchOn(Language::English), Language::English);
}

TEST_F(StartUp, NamesTheFileThatItCannotReadAndEnds) {
  // Read before a temporary directory is made, so that it still names the full set of assets.
  const std::string packed = Host::assetRoot();
  for (const std::string file : {"data_ntp/data_config.bin", "data_ntp/data_level.bin", "base/blueprints.xml"}) {
    const Testing::TempAssetDir assets;
    Host::addSearchPath(packed);
    // The whole file has to be read before its shortened copy is written, since that copy is then
    // found in its place.
    const std::string whole = Host::readFile(file);
    assets.write(file, whole.substr(0, whole.size() / 2));
    log.clear();
    EngineAppHost game;
    const Host::Windowless run(&game);
    EXPECT_TRUE(run.hasEnded()) << file;
    EXPECT_TRUE(log.contains(file + ": missing or damaged")) << file;
    // The binary tables also report the byte at which the data ran out; the XML file is checked
    // for the general message alone.
    if (file.ends_with(".bin")) {
      EXPECT_TRUE(log.contains(file + " is cut off at byte " + std::to_string(whole.size() / 2))) << file;
    }
    EXPECT_FALSE(log.contains("data_item.bin: missing"));
    // A start that fails must not leave a new save file behind.
    EXPECT_FALSE(Host::fileExists(writable.path(qvNetManager::kSaveFileName)));
  }
}

TEST_F(StartUp, ShowsLogoAndTitleAndSendsANewPlayerToTheTutorial) {
  Launch();
  // The logo gives way to the next scene between 1.9 and 2.1 seconds.
  host->stepSeconds(1.9);
  EXPECT_EQ(Application().GetScene(), SceneName::kLogin);
  host->stepSeconds(0.2);
  EXPECT_EQ(Application().GetScene(), SceneName::kTutorial);
  EXPECT_TRUE(Account().IsFirstLogin());
}

TEST_F(StartUp, TakesANicknameOnlyWhenOneIsTyped) {
  Launch();
  ASSERT_TRUE(Reaches(SceneName::kLogin));
  qvUtilManager::ShowCommonPopup(Popup::EnterName);
  host->stepSeconds(0.3);
  // Nothing has been typed yet, so the popup stays open.
  Tap("onOk");
  EXPECT_EQ(PopupOnShow(), Popup::EnterName);

  host->stepSeconds(0.3);
  host->tap(qvSceneBase::Current()->FindCommonPopup()->findDescendant("sprEdit")->getWorldBoundingBox().center());
  host->typeText("Bartholomew");
  Tap("onOk");
  EXPECT_TRUE(Reaches(SceneName::kMain));
  // The name is cut to its first eight characters.
  EXPECT_EQ(PlayerRecord().Nickname, "Bartholo");
}

class PlatformResult : public Testing::WholeGameTest {
 protected:
  void SetUp() override { LaunchToMainMenu(); }
  static void Answer(ActivityCode code, const Util::String& payload = {}) {
    NativeSDKResult(static_cast<int>(code), 0, {}, payload);
  }
};

TEST_F(PlatformResult, OpensItsPopup) {
  // The codes that open nothing come first, while no popup is up; the later ones do not close the
  // popup before them.
  for (const auto& [code, popup] : {std::pair{ActivityCode{99}, Popup::None},
                                    {ActivityCode::SignedIn, Popup::None},
                                    {ActivityCode::RewardAdFailed, Popup::AdFailed},
                                    {ActivityCode::CloudSaved, Popup::CloudSaved},
                                    {ActivityCode::CloudCopyFound, Popup::ConfirmCloudLoad},
                                    {ActivityCode::CloudFailed, Popup::LoadFailed}}) {
    Answer(code);
    EXPECT_EQ(PopupOnShow(), popup) << static_cast<int>(code);
  }
}

TEST_F(PlatformResult, OfAnInterstitialLeadsThroughTheLoadingScreenIntoTheStage) {
  // A failed advertisement does not hold the player back: the stage starts all the same.
  Answer(ActivityCode::InterstitialFailed);
  ASSERT_TRUE(Reaches(SceneName::kInGame));
  EXPECT_EQ(Application().GetPreviousScene(), SceneName::kLoading);
}

TEST_F(PlatformResult, WithACloudCopyRestoresItAndLogsInAgainWithoutTheLogo) {
  PlayerRecord().Bone = 4321;
  Util::String copy;
  ASSERT_TRUE(UtilManager::WriteJsonToString(copy, &PlayerRecord()));
  // Changed after the copy was taken, so that the old value can come from the copy alone.
  PlayerRecord().Bone = 7;

  Answer(ActivityCode::CloudLoaded, copy);
  // One second is less than the logo's two, so having left the login scene by now shows that the
  // logo was skipped.
  host->stepSeconds(1);
  EXPECT_EQ(Application().GetPreviousScene(), SceneName::kLogin);
  // The second launch reads the save file again, which shows that the restored record was written
  // to it.
  LaunchToMainMenu();
  EXPECT_EQ(PlayerRecord().Bone, 4321);
}

TEST_F(PlatformResult, WithABrokenCloudCopyChangesNothing) {
  const std::string save = writable.read(qvNetManager::kSaveFileName);
  // The text breaks off after Bone, so a reader that applied fields as it went would already have
  // changed the record.
  Answer(ActivityCode::CloudLoaded, R"({"Bone": 4321, "Ruby":)");
  host->stepSeconds(0.1);
  EXPECT_EQ(Application().GetScene(), SceneName::kMain);
  EXPECT_EQ(PopupOnShow(), Popup::LoadFailed);
  EXPECT_NE(PlayerRecord().Bone, 4321);
  EXPECT_EQ(writable.read(qvNetManager::kSaveFileName), save);
}

TEST_F(PlatformResult, OfTheLocalPlatformsSignInOffersALoadAtOnce) {
  Windows::WinPlatform::PlatformSignIn();
  // Checked without stepping a frame: the popup is open when the call returns.
  EXPECT_EQ(PopupOnShow(), Popup::ConfirmCloudLoad);
}

}  // namespace
