#pragma once

namespace Host {

/// Makes large blocks go back to the system as soon as they are freed. Left to itself the allocator moves them to the
/// heap once it has seen one come and go, and each full-screen picture then leaves a hole there that stays resident.
void keepLargeBlocksOffTheHeap();

}  // namespace Host
