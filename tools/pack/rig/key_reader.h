#pragma once

#include "pack/rig/rig.h"

namespace Pack::Cast {

/// Reads the line `key TICKS[xFRAMES] ...`, whose pose starts as `previous`.
Key ReadKey(const Rig& rig, const Line& line, const Pose& previous, Diagnostics& diagnostics);

/// Every bone where the skeleton puts it.
Pose RestPose(const Rig& rig);

}  // namespace Pack::Cast
