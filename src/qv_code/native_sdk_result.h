#pragma once

#include "framework/util/string.h"

/// Where the activity's answers enter the game: about sign-in, the cloud copy and advertisements. The code is a
/// `Host::ActivityCode`, and one that is not known is ignored. Main thread only.
void NativeSDKResult(int code, int result, const Util::String& message, const Util::String& payload);
