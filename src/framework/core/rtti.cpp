#include "framework/core/rtti.h"

#include "framework/core/factory.h"

namespace Core {

Rtti::Rtti(std::string_view name, Creator creator, const Rtti* parent, int instanceSize,
           const Property::PropertyData* properties)
    : m_name(name), m_creator(creator), m_parent(parent), m_instanceSize(instanceSize), m_properties(properties) {
  Register();
}

bool Rtti::IsDerivedFrom(const Util::String& name) const {
  for (const Rtti* record = this; record; record = record->m_parent) {
    if (record->m_name == name) return true;
  }
  return false;
}

SmartPtr<RefCount> Rtti::Create() const { return m_creator ? m_creator() : nullptr; }

bool Rtti::Register() const {
  Factory::Instance()->Register(this, m_name);
  return true;
}

}  // namespace Core
