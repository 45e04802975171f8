#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <utility>

/// Shares the ownership of a `Core::RefCount` object. The count lives in the object, so a plain pointer can be
/// wrapped at any time, and a `SmartPtr` passes wherever a plain pointer is asked for. Main thread only.
template <class T>
class SmartPtr {
 public:
  SmartPtr() = default;
  SmartPtr(std::nullptr_t) {}
  SmartPtr(T* object) : m_object(object) {
    if (m_object) m_object->AddRef();
  }
  SmartPtr(const SmartPtr& other) : SmartPtr(other.m_object) {}
  SmartPtr(SmartPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> SmartPtr(const SmartPtr<Derived>& other) : SmartPtr(other.Get()) {}
  ~SmartPtr() {
    if (m_object) m_object->Release();
  }

  /// Takes the new object before it lets go of the old, which may be the new one's only owner.
  SmartPtr& operator=(SmartPtr other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }

  T* Get() const { return m_object; }
  operator T*() const { return m_object; }
  T* operator->() const {
    assert(m_object);
    return m_object;
  }
  T& operator*() const { return *operator->(); }
  bool IsValid() const { return m_object != nullptr; }

  /// The object as a `Derived`; null if it is none.
  template <class Derived>
  SmartPtr<Derived> Downcast() const {
    return dynamic_cast<Derived*>(m_object);
  }

 private:
  T* m_object = nullptr;
};
