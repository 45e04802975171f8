/*
 * Sends named requests to the desktop activity and checks the result codes that come back. Each
 * test goes through ask(), which sets a handler, makes one request, runs the posted calls and
 * returns the codes in their order, while the last payload stays in m_payload for the test to
 * read.
 */
#include "platform/host/desktop_activity.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/host/main_thread.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace Host {
namespace {

using Codes = std::vector<int>;

class DesktopActivityTest : public testing::Test {
 protected:
  void TearDown() override { setActivityResultHandler({}); }

  Codes ask(std::string_view method, std::string_view text = {}) {
    Codes codes;
    setActivityResultHandler([&](const ActivityResult& result) {
      codes.push_back(result.code);
      m_payload = result.payload;
    });
    DesktopActivity().request(method, 0, text);
    EXPECT_TRUE(codes.empty()) << "an answer came inside its request";
    runPostedCalls();
    return codes;
  }

  Testing::TempWritableDir m_directory;
  std::string m_payload;
};

TEST_F(DesktopActivityTest, ASavedCopyIsOfferedAtSignInAndComesBackWhole) {
  EXPECT_EQ(ask("PlatformSignIn"), Codes{101});
  EXPECT_EQ(ask("PlatformLoad"), Codes{105});

  const std::string record(10000, '%');
  EXPECT_EQ(ask("PlatformSave", record), Codes{103});
  // An empty save gets the same answer as a load with nothing stored, 105, and leaves the stored
  // record alone, as the load below shows.
  EXPECT_EQ(ask("PlatformSave", ""), Codes{105});
  EXPECT_EQ(ask("PlatformSignIn"), (Codes{101, 102}));
  EXPECT_EQ(ask("PlatformLoad"), Codes{104});
  EXPECT_EQ(m_payload, record);
}

TEST_F(DesktopActivityTest, AFailedWriteIsNotReportedAsSaved) {
  Testing::LogCapture log;
  // A directory where the file belongs makes the write fail.
  createDirectory(DesktopActivity::cloudCopyPath());
  EXPECT_EQ(ask("PlatformSave", "{}"), Codes{105});
}

TEST_F(DesktopActivityTest, RewardsArePaidAndUnknownRequestsDropped) {
  EXPECT_EQ(ask("ShowRewardAd"), Codes{21});
  EXPECT_EQ(ask("InitPlatform"), Codes{});
  EXPECT_EQ(ask("Dance"), Codes{});
}

}  // namespace
}  // namespace Host
