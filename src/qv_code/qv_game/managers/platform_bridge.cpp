/*
 * Hands each request on, unchanged, to the static member of the same name in the class that the
 * `Platform` alias picks at compile time. There is no object, virtual call or state here, and
 * callers need neither platform header. Both classes have to offer all the functions used below,
 * or the build that picks the lacking one fails.
 */
#include "qv_code/qv_game/managers/platform_bridge.h"

#include "framework/android/aos_platform.h"
#include "qv_code/qv_game/managers/win_platform.h"

namespace PlatformBridge {

// The build sets the option for this file alone.
#ifdef PUMO_WIN_PLATFORM
using Platform = Windows::WinPlatform;
#else
using Platform = AOS::AOSPlatform;
#endif

void InitPlatform() { Platform::InitPlatform(); }
void EndPlatform() { Platform::EndPlatform(); }

void PlatformSignIn() { Platform::PlatformSignIn(); }
void PlatformLoad() { Platform::PlatformLoad(); }
void PlatformSave(const Util::String& json) { Platform::PlatformSave(json); }
bool IsPlatformSync() { return Platform::IsPlatformSync(); }

void ShowRewardAd() { Platform::ShowRewardAd(); }
void ShowReviewPopup() { Platform::ShowReviewPopup(); }
Util::String GetGameURL() { return Platform::GetGameURL(); }

void FB_SendEvent(int event, const Util::Array<Util::String>* parameters) { Platform::FB_SendEvent(event, parameters); }
void FB_SpendAsset(int kind, const Util::String& name, int amount) { Platform::FB_SpendAsset(kind, name, amount); }
void FB_EarnAsset(int kind, const Util::String& name, int amount) { Platform::FB_EarnAsset(kind, name, amount); }

}  // namespace PlatformBridge
