#pragma once

#include "framework/core/rtti.h"
#include "framework/core/smart_ptr.h"

namespace Core {

/// The root of the objects that are shared through `SmartPtr` and can be made by class name. An object starts with no
/// owner and deletes itself when its last one lets go.
class RefCount {
 public:
  static const Rtti ms_Rtti;
  virtual const Rtti* GetRtti() const { return &ms_Rtti; }
  static RefCount* FactoryCreator() { return new RefCount; }
  static SmartPtr<RefCount> Create() { return FactoryCreator(); }

  RefCount() = default;
  // A copy is a new object, with owners of its own.
  RefCount(const RefCount&) {}
  RefCount& operator=(const RefCount&) { return *this; }
  virtual ~RefCount() = default;

  // The count.
  void AddRef() const { ++m_refCount; }
  void Release() const {
    if (--m_refCount == 0) Destroy();
  }
  int GetRefCount() const { return m_refCount; }

  // The class.
  const Util::String& GetClassName() const { return GetRtti()->GetName(); }
  bool IsA(const Rtti& record) const { return GetRtti()->IsDerivedFrom(record); }
  bool IsInstanceOf(const Rtti& record) const { return GetRtti() == &record; }

 private:
  void Destroy() const;

  mutable int m_refCount = 0;
};

/// The object as a `T`; null when it is null or of another class. Like `SmartPtr::Downcast`, it asks the language and
/// not the class record, whose parent may be another than the class's base.
template <class T, class Object>
T* Downcast(Object* object) {
  return dynamic_cast<T*>(object);
}

}  // namespace Core
