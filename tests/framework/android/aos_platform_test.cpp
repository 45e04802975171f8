/*
 * Checks the bridge between the native code and the Android activity, with a recording activity in
 * place of the real one. Requests are compared by method name, code and text, and queries by the
 * answers that come back through the bridge. The activity and the entropy source are shared by the
 * whole process, so the tests put them back when done.
 */
#include "framework/android/aos_platform.h"

#include <gmock/gmock.h>

#include "framework/android/aos_log_handler.h"
#include "platform/host/activity.h"
#include "platform/host/entropy.h"

namespace {

using AOS::AOSPlatform;

struct RecordingActivity : Host::Activity {
  void request(std::string_view method, int code, std::string_view text) override {
    requests.push_back(std::string(method) + " " + std::to_string(code) + " " + std::string(text));
  }
  // Answers true to this one name, so asking under another name would show up as false.
  bool queryFlag(std::string_view method) override { return method == "IsPlatformSync"; }
  std::string queryText(std::string_view method) override { return method == "getVersion" ? "2.0.15" : ""; }

  std::vector<std::string> requests;
};

TEST(PlatformBridge, AsksTheActivityByNameAndCode) {
  auto* activity = new RecordingActivity;
  // Host owns the activity from here on; the raw pointer is for reading the requests, and must not
  // be used once the activity is replaced below.
  Host::setActivity(std::unique_ptr<Host::Activity>(activity));
  const std::string longRecord(10'000, 'j');
  AOSPlatform::InitPlatform();
  AOSPlatform::PlatformSignIn();
  AOSPlatform::PlatformLoad();
  AOSPlatform::PlatformSave(longRecord);
  AOSPlatform::ShowRewardAd();
  AOS::AOSLogHandler().Error("bare");
  EXPECT_THAT(activity->requests,
              testing::ElementsAre("InitPlatform 0 ", "PlatformSignIn 101 ", "PlatformLoad 102 ",
                                   "PlatformSave 103 " + longRecord, "ShowRewardAd 0 ", "log 0 bare"));
  // The version text 2.0.15 becomes the number 2015.
  EXPECT_EQ(AOSPlatform::GetClientVer(), 2015);
  EXPECT_TRUE(AOSPlatform::IsPlatformSync());

  Host::setActivity(nullptr);
  EXPECT_EQ(AOSPlatform::GetClientVer(), 0);
  EXPECT_FALSE(AOSPlatform::IsPlatformSync());
}

TEST(PlatformBridge, EveryGuidIsNew) {
  EXPECT_THAT(GetNewGuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_NE(GetNewGuid(), GetNewGuid());
}

TEST(PlatformBridge, AGuidRepeatsWithTheSeed) {
  Host::seedEntropy(7);
  const std::string first = GetNewGuid();
  EXPECT_NE(GetNewGuid(), first);
  Host::seedEntropy(7);
  EXPECT_EQ(GetNewGuid(), first);
  // Otherwise later tests would draw from the seeded sequence.
  Host::useSystemEntropy();
}

}  // namespace
