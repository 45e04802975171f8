#pragma once

#include <utility>

namespace Engine {

/// An object that lives as long as something holds it. Main thread only.
///
/// A new object starts with one reference, which `create` hands to the autorelease pool: it dies at the end of the
/// frame unless a parent, a RefPtr or a call of retain holds it by then.
class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() = default;

  void retain() { ++m_references; }
  void release();
  /// Releases at the end of the frame.
  void autorelease();
  int getReferenceCount() const { return m_references; }

 private:
  int m_references = 1;
};

/// Carries out the waiting releases. The director does this at the end of every frame.
void drainAutoreleasePool();

/// Holds a reference, and otherwise behaves as the plain pointer.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* object) : m_object(object) {
    if (m_object) m_object->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
  RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }
  ~RefPtr() {
    if (m_object) m_object->release();
  }

  /// Takes over the reference with which a new object starts.
  static RefPtr adopt(T* object) {
    RefPtr pointer;
    pointer.m_object = object;
    return pointer;
  }

  T* get() const { return m_object; }
  T* operator->() const { return m_object; }
  operator T*() const { return m_object; }

 private:
  T* m_object = nullptr;
};

/// Makes an object that only the returned pointer holds.
template <class T, class... Arguments>
RefPtr<T> makeRef(Arguments&&... arguments) {
  return RefPtr<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

/// Makes an autoreleased object, such as `create<Layer>()` or `create<MoveBy>(0.2f, Vec2(0, 30))`.
/// When the class has an `init()` it is called, and its failure gives null.
template <class T, class... Arguments>
T* create(Arguments&&... arguments) {
  T* object = new T(std::forward<Arguments>(arguments)...);
  object->autorelease();
  if constexpr (requires { object->init(); }) {
    if (!object->init()) return nullptr;
  }
  return object;
}

}  // namespace Engine
