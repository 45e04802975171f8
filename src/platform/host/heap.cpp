#include "platform/host/heap.h"

#include <malloc.h>

namespace Host {

void keepLargeBlocksOffTheHeap() {
#ifdef __GLIBC__
  constexpr int kLargeBlockBytes = 256 << 10;
  // Fixing that limit fixes this one too. The GL driver frees megabytes after each frame, and wants them back at once.
  constexpr int kSpareBytes = 16 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kSpareBytes);
#endif
}

}  // namespace Host
