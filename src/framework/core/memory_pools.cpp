/*
 * Keeps one pool for each buffer size asked for, with its blocks in a used and a free list. A
 * block is a head followed by the caller's bytes, and the head records the pool and the list node,
 * so a return needs no search. Blocks change lists by splicing, which keeps the node iterators in
 * the heads valid.
 */
#include "framework/core/memory_pools.h"

#include <limits>

#include "framework/io/log.h"

namespace {

constexpr uint32_t kInUseTag = 0x123456;
// Leaves room for the head, so the sum in GetBuff cannot overflow.
constexpr size_t kMaxBufferSize = std::numeric_limits<ptrdiff_t>::max() - sizeof(CMemoryPools::MemoryHead);

}  // namespace

CMemoryPools::Pool* CMemoryPools::FindPool(size_t size) {
  for (Pool& pool : m_pools) {
    if (pool.bufferSize == size) return &pool;
  }
  return nullptr;
}

void* CMemoryPools::GetBuff(size_t size) {
  if (size > kMaxBufferSize) return nullptr;
  Pool* pool = FindPool(size);
  if (!pool) pool = &m_pools.emplace_back(Pool{.bufferSize = size});
  if (pool->free.empty()) {
    auto* block = new (std::nothrow) std::byte[sizeof(MemoryHead) + size];
    if (!block) return nullptr;
    pool->free.emplace_back(block);
  }
  const auto node = pool->free.begin();
  pool->used.splice(pool->used.end(), pool->free, node);
  return SetMemoryHead(node->get(), {pool, node, kInUseTag});
}

bool CMemoryPools::DelBuff(void* buffer) {
  MemoryHead* head = buffer ? GetMemoryHead(buffer) : nullptr;
  if (!head || head->tag != kInUseTag) return false;
  // A second return of the same buffer now fails until GetBuff hands it out again.
  head->tag = 0;
  head->pool->free.splice(head->pool->free.end(), head->pool->used, head->node);
  return true;
}

bool CMemoryPools::DelBuff(size_t size, void* buffer) {
  const Pool* pool = FindPool(size);
  if (!pool) return false;
  for (const auto& block : pool->used) {
    if (block.get() + sizeof(MemoryHead) == buffer) return DelBuff(buffer);
  }
  return false;
}

void CMemoryPools::DisplayMemoryList() const {
  for (const Pool& pool : m_pools) {
    g_printf("%zu bytes: %zu in use, %zu free\n", pool.bufferSize, pool.used.size(), pool.free.size());
  }
}
