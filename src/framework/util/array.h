#pragma once

#include <algorithm>
#include <cassert>
#include <compare>
#include <initializer_list>
#include <memory>
#include <utility>

namespace Util {

constexpr int kInvalidIndex = -1;

/// The order of two keys. Pointers to unrelated objects have one only through the library's comparison.
template <class A, class B>
auto ThreeWay(const A& a, const B& b) {
  if constexpr (std::is_pointer_v<A>) {
    return std::compare_three_way()(a, b);
  } else {
    return a <=> b;
  }
}

/// The framework's growable array. It counts and indexes with `int`, as the data files do, and keeps its block when
/// it is cleared. An index must be valid: test one that comes from data with `IsValidIndex`.
template <class T>
class Array {
 public:
  using value_type = T;
  static constexpr int kDefaultGrowSize = 8;

  Array() = default;
  Array(int capacity, int growSize) : m_growSize(growSize) { GrowTo(capacity); }
  Array(std::initializer_list<T> elements) {
    GrowTo(static_cast<int>(elements.size()));
    for (const T& element : elements) Append(element);
  }
  Array(const Array& other) { Copy(other); }
  Array(Array&& other) noexcept { Swap(other); }
  ~Array() { Delete(); }

  Array& operator=(const Array& other) {
    if (this != &other) Copy(other);
    return *this;
  }
  Array& operator=(Array&& other) noexcept {
    Array(std::move(other)).Swap(*this);
    return *this;
  }

  // Size.
  int Size() const { return m_size; }
  int Capacity() const { return m_capacity; }
  bool IsEmpty() const { return m_size == 0; }
  bool IsValidIndex(int index) const { return index >= 0 && index < m_size; }

  // Elements.
  T& operator[](int index) {
    assert(IsValidIndex(index));
    return m_block[index];
  }
  const T& operator[](int index) const {
    assert(IsValidIndex(index));
    return m_block[index];
  }
  T& Front() { return (*this)[0]; }
  const T& Front() const { return (*this)[0]; }
  T& Back() { return (*this)[m_size - 1]; }
  const T& Back() const { return (*this)[m_size - 1]; }
  T* begin() { return m_block; }
  T* end() { return m_block + m_size; }
  const T* begin() const { return m_block; }
  const T* end() const { return m_block + m_size; }

  // Adding. The element is taken by value, so it may be one of this array's own.
  void Append(T element) {
    if (m_size == m_capacity) GrowTo(NextCapacity(m_capacity));
    new (m_block + m_size) T(std::move(element));
    ++m_size;
  }
  void Insert(int index, T element) {
    assert(index >= 0 && index <= m_size);
    Append(std::move(element));
    if (index == m_size - 1) return;
    T last = std::move(Back());
    for (int i = m_size - 1; i > index; --i) m_block[i] = std::move(m_block[i - 1]);
    m_block[index] = std::move(last);
  }
  /// Puts the element after its equals and returns its index.
  int InsertSorted(T element) {
    const int index = static_cast<int>(std::upper_bound(begin(), end(), element) - begin());
    Insert(index, std::move(element));
    return index;
  }
  /// Puts the element after the run of its equals that follows `index`, and returns its index.
  int InsertAtEndOfIdenticalRange(int index, T element) {
    do {
      ++index;
    } while (index < m_size && m_block[index] == element);
    Insert(index, std::move(element));
    return index;
  }

  // Searching. A miss gives `kInvalidIndex`.
  template <class Key>
  int FindIndex(const Key& key) const {
    for (int i = 0; i < m_size; ++i) {
      if (m_block[i] == key) return i;
    }
    return kInvalidIndex;
  }
  template <class Key>
  bool Contains(const Key& key) const {
    return FindIndex(key) != kInvalidIndex;
  }
  int BinarySearchIndex(const T& element) const {
    return BinarySearchIndex(element, [](const T& each) -> const T& { return each; });
  }
  /// Bisects an array that is sorted by `keyOf(element)`. Of several equals it finds the first that it probes.
  template <class Key, class KeyOf>
  int BinarySearchIndex(const Key& key, KeyOf keyOf) const {
    for (int low = 0, high = m_size - 1; low <= high;) {
      const int probe = low + (high - low) / 2;
      const auto order = ThreeWay(keyOf(m_block[probe]), key);
      if (order == 0) return probe;
      if (order > 0) {
        high = probe - 1;
      } else {
        low = probe + 1;
      }
    }
    return kInvalidIndex;
  }

  // Removing. The rest keep their order.
  void EraseIndex(int index) {
    // The element dies last, so that its destructor finds the array whole.
    [[maybe_unused]] const T erased = std::move((*this)[index]);
    for (int i = index + 1; i < m_size; ++i) m_block[i - 1] = std::move(m_block[i]);
    Truncate(m_size - 1);
  }
  /// Removes the first element equal to `key`, and tells whether there was one.
  template <class Key>
  bool Erase(const Key& key) {
    const int index = FindIndex(key);
    if (index != kInvalidIndex) EraseIndex(index);
    return index != kInvalidIndex;
  }
  template <class Predicate>
  void EraseIf(Predicate predicate) {
    Truncate(static_cast<int>(std::remove_if(begin(), end(), predicate) - begin()));
  }
  void Clear() { Truncate(0); }
  /// Clears the array and frees its block.
  void Delete() {
    Clear();
    ReplaceBlock(nullptr, 0);
  }

  // Reshaping.
  void GrowTo(int capacity) {
    if (capacity <= m_capacity) return;
    T* block = std::allocator<T>().allocate(static_cast<size_t>(capacity));
    for (int i = 0; i < m_size; ++i) {
      new (block + i) T(std::move(m_block[i]));
      m_block[i].~T();
    }
    ReplaceBlock(block, capacity);
  }
  /// Cuts the array to `size`, or fills it up with default elements.
  void Resize(int size) {
    Truncate(std::max(size, 0));
    while (m_size < size) Append(T());
  }
  /// Shifts the elements from `from` on so that they start at `to`. A gap is filled with default elements.
  void Move(int from, int to) {
    const int oldSize = m_size;
    if (to > from) {
      Resize(oldSize + to - from);
      std::rotate(begin() + from, begin() + oldSize, end());
    } else if (to < from) {
      std::move(begin() + from, end(), begin() + to);
      Truncate(oldSize + to - from);
    }
  }
  void Copy(const Array& other) {
    Clear();
    m_growSize = other.m_growSize;
    if (m_capacity == 0 || m_capacity < other.m_size) GrowTo(other.m_capacity);
    for (const T& element : other) Append(element);
  }
  void Swap(Array& other) noexcept {
    std::swap(m_block, other.m_block);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
    std::swap(m_growSize, other.m_growSize);
  }

  friend bool operator==(const Array& a, const Array& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

 private:
  static constexpr int kMaxGrowth = 65536;

  int NextCapacity(int capacity) const {
    if (capacity == 0) return std::max(m_growSize, 1);
    return capacity + (capacity == 1 ? kDefaultGrowSize : std::min(capacity / 2, kMaxGrowth));
  }
  void Truncate(int size) {
    while (m_size > size) m_block[--m_size].~T();
  }
  void ReplaceBlock(T* block, int capacity) {
    if (m_block) std::allocator<T>().deallocate(m_block, static_cast<size_t>(m_capacity));
    m_block = block;
    m_capacity = capacity;
  }

  T* m_block = nullptr;
  int m_size = 0;
  int m_capacity = 0;
  int m_growSize = kDefaultGrowSize;
};

}  // namespace Util
