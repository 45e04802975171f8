#include "framework/android/aos_platform.h"

#include <guid.h>

#include <sstream>

#include "platform/host/activity.h"
#include "platform/host/display.h"

namespace AOS {
namespace {

void Request(const char* method, RequestCode code, std::string_view text = {}) {
  Host::activity().request(method, static_cast<int>(code), text);
}

}  // namespace

Util::String AOSPlatform::ms_GameURL;

void AOSPlatform::InitPlatform() { Request("InitPlatform", RequestCode::Init); }
void AOSPlatform::PlatformSignIn() { Request("PlatformSignIn", RequestCode::SignIn); }
void AOSPlatform::PlatformLoad() { Request("PlatformLoad", RequestCode::Load); }
void AOSPlatform::PlatformSave(const Util::String& json) { Request("PlatformSave", RequestCode::Save, json); }
bool AOSPlatform::IsPlatformSync() { return Host::activity().queryFlag("IsPlatformSync"); }

void AOSPlatform::ShowInterstitialAd() { Host::activity().request("ShowInterstitialAd"); }
void AOSPlatform::ShowRewardAd(ENUM_AD_REWARD_PLATFORM) { Host::activity().request("ShowRewardAd"); }

Util::String AOSPlatform::GetDeviceName() { return JniFunc_S("getDeviceInfo"); }

int AOSPlatform::GetClientVer() {
  Util::String version = JniFunc_S("getVersion");
  version.SubstituteString(".", "");
  return version.AsInt();
}

Math::float2 AOSPlatform::GetResoultion() {
  const auto size = Host::frameSize();
  return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

void JniFunc_CallBack_V(const char* method, int value) { Host::activity().request(method, value); }

void JniFunc_CallBack_V_S(const char* method, int value, const char* text) {
  Host::activity().request(method, value, text ? text : "");
}

Util::String JniFunc_S(const char* method, int) { return Host::activity().queryText(method); }

}  // namespace AOS

std::string GetNewGuid() {
  std::ostringstream text;
  text << GuidGenerator().newGuid();
  return text.str();
}
