#pragma once

#include "framework/util/fixed_array.h"
#include "framework/util/map.h"
#include "framework/util/string.h"

namespace Util {

/// A dictionary with a fixed number of sorted buckets. The key type supplies `HashCode()`. Keys may repeat.
template <class K, class V>
class HashTable {
 public:
  static constexpr int kDefaultBucketCount = 128;

  explicit HashTable(int bucketCount = kDefaultBucketCount) : m_buckets(bucketCount) {}

  // Changing.
  void Add(K key, V value) {
    Map<K, V>& bucket = m_buckets[BucketOf(key)];
    bucket.Add(std::move(key), std::move(value));
    ++m_size;
  }
  void Erase(const K& key) {
    if (!Contains(key)) return;
    m_buckets[BucketOf(key)].Erase(key);
    --m_size;
  }
  void Clear() {
    for (Map<K, V>& bucket : m_buckets) bucket.Clear();
    m_size = 0;
  }

  // By key.
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  /// The key's value, or null.
  const V* Find(const K& key) const { return IsEmpty() ? nullptr : m_buckets[BucketOf(key)].Find(key); }
  /// The key must be present: nothing is added.
  V& operator[](const K& key) { return m_buckets[BucketOf(key)][key]; }
  const V& operator[](const K& key) const { return m_buckets[BucketOf(key)][key]; }

  // As a whole.
  int Size() const { return m_size; }
  bool IsEmpty() const { return m_size == 0; }
  /// Every pair, bucket by bucket.
  Array<KeyValuePair<K, V>> Content() const {
    Array<KeyValuePair<K, V>> pairs;
    for (const Map<K, V>& bucket : m_buckets) {
      for (const auto& pair : bucket) pairs.Append(pair);
    }
    return pairs;
  }

 private:
  int BucketOf(const K& key) const { return key.HashCode() % m_buckets.Size(); }

  FixedArray<Map<K, V>> m_buckets;
  int m_size = 0;
};

}  // namespace Util
