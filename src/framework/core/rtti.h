#pragma once

#include <string_view>
#include <type_traits>

#include "framework/core/smart_ptr.h"
#include "framework/util/string.h"

namespace Property {
class PropertyData;
}

namespace Core {

class RefCount;

/// The record of one class: the name under which data files know it, its parent, how to make one, and its persistent
/// fields. A record enters the `Factory` when it is constructed, at load time. A class gets one with two lines:
///
///     class Door : public Game::GameComponent {
///       PUMO_CLASS(Door, Game::GameComponent);   // in the header; what follows is private
///     };
///     PUMO_REGISTER(Door);                       // in the source file; the name is registered as it is spelt here
class Rtti {
 public:
  using Creator = RefCount* (*)();

  Rtti(std::string_view name, Creator creator, const Rtti* parent, int instanceSize,
       const Property::PropertyData* properties = nullptr);
  Rtti(const Rtti&) = delete;
  Rtti& operator=(const Rtti&) = delete;

  const Util::String& GetName() const { return m_name; }
  const Rtti* GetParent() const { return m_parent; }
  int GetInstanceSize() const { return m_instanceSize; }
  /// The fields that this class itself declares; null when it has none.
  const Property::PropertyData* GetPropertyData() const { return m_properties; }

  // Derivation follows the registered parents, and counts the class itself.
  bool IsDerivedFrom(const Rtti& other) const {
    const Rtti* record = this;
    while (record && record != &other) record = record->m_parent;
    return record != nullptr;
  }
  bool IsDerivedFrom(const Util::String& name) const;

  // Instances.
  /// Null for a class that cannot be made by name.
  SmartPtr<RefCount> Create() const;
  void* AllocInstanceMemory() const { return ::operator new(static_cast<size_t>(m_instanceSize)); }
  void FreeInstanceMemory(void* memory) const { ::operator delete(memory); }

  /// Enters the record in the factory, unless its name is taken.
  bool Register() const;

 private:
  Util::String m_name;
  Creator m_creator;
  const Rtti* m_parent;
  int m_instanceSize;
  const Property::PropertyData* m_properties;
};

/// A new `T`, or null when `T` is abstract or needs arguments.
template <class T>
RefCount* NewInstance() {
  if constexpr (std::is_default_constructible_v<T>) {
    return new T;
  } else {
    return nullptr;
  }
}

}  // namespace Core

/// Opens the body of a registered class. `Super` is the parent, and `Create(arguments...)` makes an owned instance.
#define PUMO_CLASS(Class, Parent)                                  \
 public:                                                           \
  using Super = Parent;                                            \
  static const Core::Rtti ms_Rtti;                                 \
  const Core::Rtti* GetRtti() const override { return &ms_Rtti; }  \
  static Core::RefCount* FactoryCreator();                         \
  static bool RegisterWithFactory() { return ms_Rtti.Register(); } \
  template <class Self = Class, class... Arguments>                \
  static SmartPtr<Self> Create(Arguments&&... arguments) {         \
    return new Self(std::forward<Arguments>(arguments)...);        \
  }                                                                \
                                                                   \
 private:                                                          \
  static_assert(true)

/// Defines a class's record in full. `RecordParent` need not be the class's base.
#define PUMO_REGISTER_RECORD(Class, name, RecordParent, properties)              \
  Core::RefCount* Class::FactoryCreator() { return Core::NewInstance<Class>(); } \
  const Core::Rtti Class::ms_Rtti(name, &Class::FactoryCreator, &RecordParent::ms_Rtti, sizeof(Class), properties)

/// Defines the record of a class without persistent fields, named as `Class` is spelt: with or without its namespace.
#define PUMO_REGISTER(Class) PUMO_REGISTER_RECORD(Class, #Class, Class::Super, nullptr)
