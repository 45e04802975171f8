/*
 * Keeps the class records in one hash table by name; Create looks a record up and lets it make the
 * object.
 */
#include "framework/core/factory.h"

namespace Core {

Factory* Factory::Instance() {
  if (!ms_pSingleton) ms_pSingleton = new Factory;
  return ms_pSingleton;
}

// The pointer is already null when the delete runs, and a later call of Instance makes a new,
// empty registry.
void Factory::Destroy() { delete std::exchange(ms_pSingleton, nullptr); }

void Factory::Register(const Rtti* record, const Util::String& name) {
  if (!ClassExists(name)) m_records.Add(name, record);
}

const Rtti* Factory::GetClassRtti(const Util::String& name) const {
  const Rtti* const* record = m_records.Find(name);
  return record ? *record : nullptr;
}

Util::Array<const Rtti*> Factory::GetDerivedClassList(const Util::String& name) const {
  Util::Array<const Rtti*> derived;
  for (const auto& entry : m_records.Content()) {
    if (entry.value->IsDerivedFrom(name)) derived.Append(entry.value);
  }
  return derived;
}

SmartPtr<RefCount> Factory::Create(const Util::String& name) const {
  const Rtti* record = GetClassRtti(name);
  return record ? record->Create() : nullptr;
}

}  // namespace Core
