#pragma once

#include "framework/util/array.h"
#include "framework/util/string.h"

/// How the game asks its platform for sign-in, cloud saves, advertisements and analytics. Behind it stands
/// `AOS::AOSPlatform`, or with the build option PUMO_WIN_PLATFORM `Windows::WinPlatform`, which needs no activity.
namespace PlatformBridge {

void InitPlatform();
void EndPlatform();

// The cloud copy of the player record.
void PlatformSignIn();
void PlatformLoad();
void PlatformSave(const Util::String& json);
bool IsPlatformSync();

// Advertisements and the store.
void ShowRewardAd();
void ShowReviewPopup();
Util::String GetGameURL();

// Analytics.
void FB_SendEvent(int event, const Util::Array<Util::String>* parameters);
void FB_SpendAsset(int kind, const Util::String& name, int amount);
void FB_EarnAsset(int kind, const Util::String& name, int amount);

}  // namespace PlatformBridge
