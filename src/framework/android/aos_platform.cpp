/*
 * Turns platform calls into named requests to, or queries of, the host activity. The requests
 * return nothing here, so a caller learns no outcome from them; the queries hand back the
 * activity's answer directly. GetNewGuid stands apart and builds its id from seeded numbers if
 * there are any, otherwise from the GUID library.
 */
#include "framework/android/aos_platform.h"

#include <guid.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>

#include "platform/host/activity.h"
#include "platform/host/display.h"
#include "platform/host/entropy.h"

namespace AOS {
namespace {

// The code travels as a plain integer beside the method's name, so its numeric values are part of
// the agreement with the activity.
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
  // The dots go before the number is read: "1.2.3" gives 123. Two versions compare in order as
  // numbers while their parts have the same numbers of digits.
  version.SubstituteString(".", "");
  return version.AsInt();
}

Math::float2 AOSPlatform::GetResoultion() {
  const auto size = Host::frameSize();
  return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

void JniFunc_CallBack_V(const char* method, int value) { Host::activity().request(method, value); }

void JniFunc_CallBack_V_S(const char* method, int value, const char* text) {
  // A null text is sent as an empty one, since a string must not be built from a null pointer.
  Host::activity().request(method, value, text ? text : "");
}

// The integer is accepted but not passed on.
Util::String JniFunc_S(const char* method, int) { return Host::activity().queryText(method); }

}  // namespace AOS

std::string GetNewGuid() {
  // A run with a seed must repeat exactly, so its ids come from the seed, in the same random-id form.
  if (const std::optional<std::uint32_t> first = Host::seededIdEntropy()) {
    // Elements in braces are evaluated from left to right, so the four words are always drawn in
    // the same order. Only the first is tested; the rest rely on a seeded run having a value at
    // every call.
    std::array<std::uint32_t, 4> bits{*first, *Host::seededIdEntropy(), *Host::seededIdEntropy(),
                                      *Host::seededIdEntropy()};
    // Only the third group's first digit changes: 0x12345678 becomes 0x12344678 and prints as
    // 1234-4678.
    bits[1] = (bits[1] & 0xffff0fffu) | 0x00004000u;  // version 4
    // Fixes the top two bits and keeps the rest: 0x12345678 becomes 0x92345678, so the fourth
    // group starts with 8, 9, a or b.
    bits[2] = (bits[2] & 0x3fffffffu) | 0x80000000u;  // variant 1
    // 32 digits, 4 hyphens and the closing null.
    std::array<char, 37> text{};
    // The last group of 12 digits joins the low half of the third word to the whole fourth word.
    std::snprintf(text.data(), text.size(), "%08x-%04x-%04x-%04x-%04x%08x", bits[0], bits[1] >> 16, bits[1] & 0xffffu,
                  bits[2] >> 16, bits[2] & 0xffffu, bits[3]);
    return text.data();
  }
  std::ostringstream text;
  text << GuidGenerator().newGuid();
  return text.str();
}
