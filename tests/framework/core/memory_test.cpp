/*
 * Calls the tracker's allocation functions directly and checks block contents, statistics, guard
 * checks and the leak report, then tests how the pools reuse buffers. The tracker is shared by the
 * whole program, so a test that leaves a block behind would upset the unit count another one
 * expects. That is why each tracker test ends with its blocks freed.
 */
#include <gmock/gmock.h>

#include "framework/core/memory_pools.h"
#include "framework/core/memory_tracker.h"
#include "support/temp_dir.h"

namespace {

using namespace MemoryTracker;
using testing::HasSubstr;

char* Allocate(AllocationType type, size_t size) {
  return static_cast<char*>(m_allocator("src/kennel.cpp", 7, "Fetch", type, size));
}
void Free(const void* block) { m_deallocator(nullptr, 0, nullptr, AllocationType::Free, block); }

class Tracker : public testing::Test {
 protected:
  Testing::TempWritableDir m_dir;
};

TEST_F(Tracker, FollowsABlockThroughItsLife) {
  char* block = Allocate(AllocationType::Calloc, 16);
  EXPECT_EQ(block[15], 0);
  block[0] = 'x';
  block = static_cast<char*>(m_reallocator(nullptr, 0, nullptr, AllocationType::Realloc, 4096, block));
  EXPECT_EQ(block[0], 'x');
  // Only the 4096 - 16 = 4080 bytes added by the reallocation count as unused; the 16 that Calloc
  // zeroed do not.
  EXPECT_EQ(m_calcAllUnused(), 4080u);
  EXPECT_EQ(m_getMemoryStatistics().current.actualBytes, 4096u + 64);

  Free(block);
  // Freeing twice must not count the unit down again.
  Free(block);
  EXPECT_FALSE(m_validateAddress(block));
  EXPECT_EQ(m_getMemoryStatistics().current.units, 0u);
  EXPECT_GE(m_getMemoryStatistics().peak.reportedBytes, 4096u);
}

TEST_F(Tracker, NoticesAWriteOnEitherSideOfABlock) {
  // A block of 13 bytes has indices 0 to 12, so -1 and 13 are its nearest outside neighbours.
  for (const int offset : {-1, 13}) {
    char* block = Allocate(AllocationType::Malloc, 13);
    block[0] = block[12] = 'x';
    EXPECT_TRUE(m_validateAllAllocUnits());
    block[offset] = 'x';
    EXPECT_FALSE(m_validateAllAllocUnits());
    Free(block);
  }
}

TEST_F(Tracker, TheReportNamesTheOwnerOfALeak) {
  const char* block = Allocate(AllocationType::New, 1234);
  ASSERT_TRUE(m_dumpMemoryReport(m_dir.path("report.txt").c_str()));
  EXPECT_THAT(m_dir.read("report.txt"), HasSubstr("Reported to application: 1,234\r\n"));
  EXPECT_THAT(m_dir.read("report.txt"), HasSubstr(" kennel.cpp(00007)::Fetch\r\n"));
  EXPECT_FALSE(m_dumpMemoryReport(m_dir.path("missing/report.txt").c_str()));
  Free(block);
}

TEST(MemoryPools, AReturnedBufferServesTheNextRequestOfItsSize) {
  CMemoryPools pools;
  void* buffer = pools.GetBuff(100);
  // A wrong size is refused and leaves the buffer handed out, so the correct return below still
  // succeeds.
  EXPECT_FALSE(pools.DelBuff(50, buffer));
  EXPECT_TRUE(pools.DelBuff(100, buffer));
  EXPECT_FALSE(pools.DelBuff(buffer));
  EXPECT_NE(pools.GetBuff(50), buffer);
  EXPECT_EQ(pools.GetBuff(100), buffer);
  EXPECT_NE(pools.GetBuff(100), buffer);
}

}  // namespace
