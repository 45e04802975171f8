#pragma once

/// `PlatformBridge` is how the game asks its platform for sign-in, cloud saves, advertisements and analytics.
/// The build option PUMO_WIN_PLATFORM chooses one that needs no activity.

#ifdef PUMO_WIN_PLATFORM
#include "qv_code/qv_game/managers/win_platform.h"
using PlatformBridge = Windows::WinPlatform;
#else
#include "framework/android/aos_platform.h"
using PlatformBridge = AOS::AOSPlatform;
#endif
