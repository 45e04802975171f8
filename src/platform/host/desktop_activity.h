#pragma once

#include <string>
#include <string_view>

#include "platform/host/activity.h"

namespace Host {

/// The codes with which an activity answers.
enum class ActivityCode {
  RewardAdWatched = 21,
  RewardAdFailed = 22,
  InterstitialClosed = 31,
  InterstitialFailed = 32,
  SignedIn = 101,
  CloudCopyFound = 102,
  CloudSaved = 103,
  CloudLoaded = 104,  ///< The payload is the copy.
  CloudFailed = 105,
};

/// The activity of a desktop. Signing in always works, the cloud copy is a file in the writable directory, and with no
/// advertisement to show, each one counts as watched.
class DesktopActivity : public Activity {
 public:
  static std::string cloudCopyPath();

  void request(std::string_view method, int code = 0, std::string_view text = {}) override;
  std::string queryText(std::string_view method) override;
  // "IsPlatformSync" is left false: true would disable the sign-in button, which is the only way to a cloud load.
};

}  // namespace Host
