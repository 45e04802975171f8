#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

namespace Util {

/// A block of bytes that owns its memory.
class Blob {
 public:
  Blob() = default;
  explicit Blob(int size) : m_bytes(static_cast<size_t>(size)) {}
  Blob(const void* bytes, int size) { Set(bytes, size); }

  void Set(const void* bytes, int size) {
    const auto* first = static_cast<const std::byte*>(bytes);
    m_bytes = std::vector<std::byte>(first, first + size);
  }

  void* GetPtr() { return m_bytes.data(); }
  const void* GetPtr() const { return m_bytes.data(); }
  int Size() const { return static_cast<int>(m_bytes.size()); }
  bool IsEmpty() const { return m_bytes.empty(); }

  /// -1, 0 or 1. A shorter blob is the lesser one, whatever its bytes.
  int BinaryCompare(const Blob& other) const {
    if (Size() != other.Size()) return Size() < other.Size() ? -1 : 1;
    const int order = IsEmpty() ? 0 : std::memcmp(GetPtr(), other.GetPtr(), m_bytes.size());
    return (order > 0) - (order < 0);
  }
  friend bool operator==(const Blob& a, const Blob& b) { return a.BinaryCompare(b) == 0; }

 private:
  std::vector<std::byte> m_bytes;
};

}  // namespace Util
