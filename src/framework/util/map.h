#pragma once

#include "framework/util/array.h"

namespace Util {

/// A key with its value. Pairs compare by key alone.
template <class K, class V>
struct KeyValuePair {
  K key{};
  V value{};

  friend bool operator==(const KeyValuePair& a, const KeyValuePair& b) { return a.key == b.key; }
  friend auto operator<=>(const KeyValuePair& a, const KeyValuePair& b) { return ThreeWay(a.key, b.key); }
};

/// A dictionary kept as one array in ascending key order, which is also the order in which it is stored in files.
/// Keys may repeat. Walk it with `for (auto& [key, value] : map)`. A map with string keys can be asked with a literal
/// or a `string_view`.
template <class K, class V>
class Map {
 public:
  using Pair = KeyValuePair<K, V>;
  using value_type = Pair;

  Map() = default;
  Map(std::initializer_list<Pair> pairs) {
    for (const Pair& pair : pairs) m_pairs.InsertSorted(pair);
  }

  // Changing.
  /// Adds a pair, after any with the same key.
  V& Add(K key, V value) { return ValueAtIndex(m_pairs.InsertSorted({std::move(key), std::move(value)})); }
  /// Replaces the key's value, or adds the pair.
  V& Set(K key, V value) {
    if (V* old = Find(key)) return *old = std::move(value);
    return Add(std::move(key), std::move(value));
  }
  template <class Key = K>
  void Erase(const Key& key) {
    if (const int index = FindIndex(key); index != kInvalidIndex) EraseAtIndex(index);
  }
  void EraseAtIndex(int index) { m_pairs.EraseIndex(index); }
  void Clear() { m_pairs.Clear(); }

  // By key.
  template <class Key = K>
  int FindIndex(const Key& key) const {
    constexpr auto keyOf = [](const Pair& pair) -> const K& { return pair.key; };
    if constexpr (std::is_scalar_v<K>) {
      return m_pairs.BinarySearchIndex(static_cast<K>(key), keyOf);
    } else {
      return m_pairs.BinarySearchIndex(key, keyOf);
    }
  }
  template <class Key = K>
  bool Contains(const Key& key) const {
    return FindIndex(key) != kInvalidIndex;
  }
  /// The key's value, or null.
  template <class Key = K>
  V* Find(const Key& key) {
    const int index = FindIndex(key);
    return index == kInvalidIndex ? nullptr : &ValueAtIndex(index);
  }
  template <class Key = K>
  const V* Find(const Key& key) const {
    return const_cast<Map*>(this)->Find(key);
  }
  /// The key must be present: nothing is added.
  template <class Key = K>
  V& operator[](const Key& key) {
    return ValueAtIndex(FindIndex(key));
  }
  template <class Key = K>
  const V& operator[](const Key& key) const {
    return ValueAtIndex(FindIndex(key));
  }

  // In key order.
  int Size() const { return m_pairs.Size(); }
  bool IsEmpty() const { return m_pairs.IsEmpty(); }
  const K& KeyAtIndex(int index) const { return m_pairs[index].key; }
  V& ValueAtIndex(int index) { return m_pairs[index].value; }
  const V& ValueAtIndex(int index) const { return m_pairs[index].value; }
  Pair* begin() { return m_pairs.begin(); }
  Pair* end() { return m_pairs.end(); }
  const Pair* begin() const { return m_pairs.begin(); }
  const Pair* end() const { return m_pairs.end(); }

 private:
  Array<Pair> m_pairs;
};

}  // namespace Util
