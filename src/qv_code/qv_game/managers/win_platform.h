#pragma once

#include "framework/android/aos_platform.h"

namespace Windows {

/// A platform bridge without an activity behind it: it answers at once, and keeps, shows and collects nothing.
/// So there is no cloud copy with it, and an advertisement is never rewarded.
class WinPlatform {
 public:
  static void InitPlatform() {}
  static void EndPlatform() {}

  // The account.
  /// Offers the current scene a load, as a sign-in that finds a cloud copy does.
  static void PlatformSignIn();
  static void PlatformLoad() {}
  static void PlatformSave(const Util::String& /*json*/) {}
  static bool IsPlatformSync() { return false; }
  static void LoginGoogle() {}
  static void LoginFacebook() {}

  // Advertisements and the store.
  static int GetAvailableRewardAd() { return 0; }
  static void ShowRewardAd(ENUM_AD_REWARD_PLATFORM = ENUM_AD_REWARD_PLATFORM::Default) {}
  static void ShowInterstitialAd() {}
  static void OnUnityAdsFinished() {}
  static bool IsCacheAd() { return false; }
  static void ShowReviewPopup() {}
  static Util::String GetGameURL() { return {}; }

  // The device.
  static int GetClientVer() { return 50000; }
  static Util::String GetDeviceName() { return "DESKTOP"; }
  static Math::float2 GetResoultion() { return {0, 0}; }
  static int GetTotalMemory() { return 0; }
  static int GetCpuFrequency() { return 0; }
  static int GetFreeDiskSpace() { return 0; }
  static bool HasInternetConnection() { return true; }

  // Analytics.
  static void FB_SetUserId(const Util::String& /*id*/) {}
  static void FB_SendEvent(int /*event*/, const Util::Array<Util::String>* /*parameters*/) {}
  static void FB_SpendAsset(int /*kind*/, const Util::String& /*name*/, int /*amount*/) {}
  static void FB_EarnAsset(int /*kind*/, const Util::String& /*name*/, int /*amount*/) {}
};

}  // namespace Windows
