#pragma once

#include "framework/core/ref_count.h"
#include "framework/util/hash_table.h"

namespace Core {

/// Knows every registered class by name, so that data can name the scenes, components and records to make.
class Factory {
 public:
  /// The registry is made on first use, because records register in no fixed order while the program loads.
  static Factory* Instance();
  static void Destroy();

  /// The first record of a name stays in force.
  void Register(const Rtti* record, const Util::String& name);

  // Looking up.
  bool ClassExists(const Util::String& name) const { return m_records.Contains(name); }
  /// Null for an unknown name.
  const Rtti* GetClassRtti(const Util::String& name) const;
  /// The named class and all that derive from it.
  Util::Array<const Rtti*> GetDerivedClassList(const Util::String& name) const;

  // Making. An unknown name gives null, and the caller decides what that means.
  SmartPtr<RefCount> Create(const Util::String& name) const;
  /// For names that come from data: null also when the class is not a `T`, in which case none is made.
  template <class T>
  SmartPtr<T> CreateAs(const Util::String& name) const {
    const Rtti* record = GetClassRtti(name);
    return record && record->IsDerivedFrom(T::ms_Rtti) ? record->Create().template Downcast<T>() : nullptr;
  }

 private:
  static constexpr int kBucketCount = 512;
  static constinit inline Factory* ms_pSingleton = nullptr;

  Factory() = default;

  Util::HashTable<Util::String, const Rtti*> m_records{kBucketCount};
};

}  // namespace Core
