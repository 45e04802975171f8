#pragma once

#include "framework/android/aos_platform.h"

/// The bridge through which the game asks its platform for sign-in, cloud saves, advertisements and analytics.
using PlatformBridge = AOS::AOSPlatform;
