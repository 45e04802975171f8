#pragma once

#include <cstddef>
#include <cstdint>

/// An allocator for hunting memory faults by hand. It remembers who asked for each block, fences the block with guard
/// words, fills new and freed memory with patterns, and writes a report. It does not replace the global allocator:
/// only blocks asked of it are tracked. Its messages go to the console. Not thread-safe.
namespace MemoryTracker {

enum class AllocationType { Unknown, New, NewArray, Malloc, Calloc, Realloc, Delete, DeleteArray, Free };

/// A place in the code.
struct Owner {
  char file[40] = "??";
  char function[40] = "??";
  unsigned line = 0;
};

/// One tracked block. "Reported" is what the caller sees; "actual" includes the guards.
struct AllocationUnit {
  size_t actualSize = 0;
  size_t reportedSize = 0;
  std::byte* actualAddress = nullptr;
  std::byte* reportedAddress = nullptr;
  Owner owner;
  AllocationType type = AllocationType::Unknown;
  bool breakOnDealloc = false;
  bool breakOnRealloc = false;
  unsigned number = 0;
};

struct Usage {
  uint32_t reportedBytes = 0;
  uint32_t actualBytes = 0;
  uint32_t units = 0;
};

struct Statistics {
  Usage current;
  Usage peak;
  Usage accumulated;
};

// Blocks. A failure is logged as an error and gives null. Without a file, the owner is that of `m_setOwner`.
void* m_allocator(const char* file, unsigned line, const char* function, AllocationType type, size_t size);
void* m_reallocator(const char* file, unsigned line, const char* function, AllocationType type, size_t size,
                    void* address);
void m_deallocator(const char* file, unsigned line, const char* function, AllocationType type, const void* address);
/// Names the owner of the next operation only.
void m_setOwner(const char* file, unsigned line, const char* function);

// Settings.
bool& m_alwaysValidateAll();
bool& m_alwaysLogAll();
bool& m_alwaysWipeAll();
bool& m_randomeWipe();

// Marks for a debugger's conditional breakpoints; the tracker does not act on them. Null for an untracked address.
void m_breakOnAllocation(unsigned number);
bool* m_breakOnDealloc(const void* address);
bool* m_breakOnRealloc(const void* address);

// Checks.
/// Null for an untracked address.
const AllocationUnit* FindAllocUnit(const void* address);
bool m_validateAddress(const void* address);
bool m_validateAllocUnit(const AllocationUnit& unit);
bool m_validateAllAllocUnits();
/// The bytes, in whole words, that were never written.
size_t m_calcUnused(const AllocationUnit& unit);
size_t m_calcAllUnused();

// Reports.
Statistics m_getMemoryStatistics();
void m_dumpAllocUnit(const AllocationUnit& unit, const char* prefix = "");
bool m_dumpMemoryReport(const char* path, bool overwrite = true);
/// Deletes "memory.log" from the writable directory, once in a run.
void DeleteStaleLog();

}  // namespace MemoryTracker
