#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>

/// Hands out buffers and keeps the returned ones for the next request of the same size. Not thread-safe.
class CMemoryPools {
  struct Pool;
  using Buffers = std::list<std::unique_ptr<std::byte[]>>;

 public:
  /// Stands before the bytes of every buffer.
  struct MemoryHead {
    Pool* pool;
    Buffers::iterator node;
    uint32_t tag;
  };

  // Both free every buffer, those in use too.
  void Init() { Close(); }
  void Close() { m_pools.clear(); }

  // Buffers.
  /// Null when the heap is exhausted.
  void* GetBuff(size_t size);
  /// Takes back a buffer of this class, found by its head. False when it is not in use.
  bool DelBuff(void* buffer);
  /// The same by searching, so any address may be tried.
  bool DelBuff(size_t size, void* buffer);

  // Heads.
  static void* GetHeadMemoryBlock(void* buffer) { return static_cast<std::byte*>(buffer) - sizeof(MemoryHead); }
  static MemoryHead* GetMemoryHead(void* buffer) { return static_cast<MemoryHead*>(GetHeadMemoryBlock(buffer)); }
  /// Writes the head at the start of a block and returns the buffer that follows it.
  static void* SetMemoryHead(void* block, const MemoryHead& head) { return new (block) MemoryHead(head) + 1; }

  /// Logs how many buffers of each size are in use and free.
  void DisplayMemoryList() const;

 private:
  struct Pool {
    size_t bufferSize = 0;
    Buffers used;
    Buffers free;
  };

  Pool* FindPool(size_t size);

  std::list<Pool> m_pools;
};
