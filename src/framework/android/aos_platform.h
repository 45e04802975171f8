#pragma once

#include <string>

#include "framework/math/float2.h"
#include "framework/util/array.h"
#include "framework/util/string.h"

/// Which network an advertisement should come from. The activity makes its own choice.
enum class ENUM_AD_REWARD_PLATFORM { Default = 0 };

namespace AOS {

/// The numbers that go with a request to the activity.
enum class RequestCode { Init = 0, SignIn = 101, Load = 102, Save = 103 };

/// What the game asks of the activity around it. A request returns at once, and its outcome comes later, as a result
/// code. What the activity has no method for is dropped, and such a query gives false, nothing or 0.
class AOSPlatform {
 public:
  /// The game's page in a store. It is empty for a build that is in none.
  static Util::String ms_GameURL;

  // Once the application has opened, and when it closes.
  static void InitPlatform();
  static void EndPlatform() {}

  // The cloud copy of the player record.
  static void PlatformSignIn();
  static void PlatformLoad();
  static void PlatformSave(const Util::String& json);
  static bool IsPlatformSync();

  // Advertisements and the store.
  static void ShowInterstitialAd();
  static void ShowRewardAd(ENUM_AD_REWARD_PLATFORM platform = ENUM_AD_REWARD_PLATFORM::Default);
  static void ShowVungleAd() {}
  static bool IsCacheAd() { return false; }
  static void ShowReviewPopup() {}
  static Util::String GetGameURL() { return ms_GameURL; }

  // The device.
  static Util::String GetDeviceName();
  /// The version's digits without the dots: 1.10.0 gives 1100.
  static int GetClientVer();
  /// The width and height of the view, in pixels.
  static Math::float2 GetResoultion();
  static int GetTotalMemory() { return 0; }
  static int GetCpuFrequency() { return 0; }
  static bool HasInternetConnection() { return true; }

  // Analytics, which this platform does not collect.
  static void FB_SetUserId(const Util::String& /*id*/) {}
  static void FB_SendEvent(int /*event*/, const Util::Array<Util::String>* /*parameters*/) {}
  static void FB_SpendAsset(int /*kind*/, const Util::String& /*name*/, int /*amount*/) {}
  static void FB_EarnAsset(int /*kind*/, const Util::String& /*name*/, int /*amount*/) {}
};

// Calls of any of the activity's methods, by name.
void JniFunc_CallBack_V(const char* method, int value);
void JniFunc_CallBack_V_S(const char* method, int value, const char* text);
Util::String JniFunc_S(const char* method, int unused = 0);

}  // namespace AOS

/// A new random id: lower-case hexadecimal digits in groups of 8-4-4-4-12. With a seed for the host's entropy, the
/// same ids come in the same order.
std::string GetNewGuid();
