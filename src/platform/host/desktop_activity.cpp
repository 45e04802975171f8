/*
 * Stands in for the services around the game on a desktop. request picks an action by name, and
 * its outcome is posted through postActivityResult instead of being returned. Saving and loading
 * share one file in the writable directory, which sign-in also looks for.
 */
#include "platform/host/desktop_activity.h"

#include "platform/host/files.h"
#include "platform/host/log.h"

namespace Host {
namespace {

constexpr const char* kCloudCopyName = "cloud_save.json";
constexpr const char* kDeviceName = "DESKTOP";
constexpr const char* kVersion = "1.0.0";

void answer(ActivityCode code, std::string payload = {}) {
  postActivityResult({static_cast<int>(code), 0, {}, std::move(payload)});
}

// Posts SignedIn first and then, only if a copy exists, CloudCopyFound.
void signIn() {
  answer(ActivityCode::SignedIn);
  if (fileExists(DesktopActivity::cloudCopyPath())) answer(ActivityCode::CloudCopyFound);
}

void loadCloudCopy() {
  std::string copy = readFile(DesktopActivity::cloudCopyPath());
  // readFile gives empty text for a missing, unreadable or empty file, so all three end as
  // CloudFailed.
  if (copy.empty()) return answer(ActivityCode::CloudFailed);
  answer(ActivityCode::CloudLoaded, std::move(copy));
}

void saveCloudCopy(std::string_view text) {
  // An empty text is a record that could not be written out; it must not take the place of a good copy.
  const bool saved = !text.empty() && replaceFile(DesktopActivity::cloudCopyPath(), text);
  answer(saved ? ActivityCode::CloudSaved : ActivityCode::CloudFailed);
}

}  // namespace

std::string DesktopActivity::cloudCopyPath() { return writableDirectory() + kCloudCopyName; }

// The caller's code is ignored; answers carry an ActivityCode.
void DesktopActivity::request(std::string_view method, int /*code*/, std::string_view text) {
  if (method == "PlatformSignIn") return signIn();
  if (method == "PlatformLoad") return loadCloudCopy();
  if (method == "PlatformSave") return saveCloudCopy(text);
  if (method == "ShowRewardAd") return answer(ActivityCode::RewardAdWatched);
  if (method == "ShowInterstitialAd") return answer(ActivityCode::InterstitialClosed);
  // Posts no answer, and neither does an unknown name.
  if (method == "log") writeLog(LogPriority::Debug, "activity", text);
}

std::string DesktopActivity::queryText(std::string_view method) {
  if (method == "getDeviceInfo") return kDeviceName;
  if (method == "getVersion") return kVersion;
  return {};
}

}  // namespace Host
