#pragma once

namespace Core {

/// Points `slot` at an object for as long as that object lives. See `PUMO_SINGLETON`.
template <class T>
class SingletonGuard {
 public:
  SingletonGuard(T*& slot, T* instance) : m_slot(slot), m_instance(instance) { m_slot = m_instance; }
  ~SingletonGuard() {
    if (m_slot == m_instance) m_slot = nullptr;
  }
  SingletonGuard(const SingletonGuard&) = delete;
  SingletonGuard& operator=(const SingletonGuard&) = delete;

 private:
  T*& m_slot;
  T* m_instance;
};

}  // namespace Core

/// Gives a server or manager `Instance()`, which is null while none exists. It owns nothing. A class and its base may
/// both have one, each of its own type. What follows is private.
#define PUMO_SINGLETON(Class)                        \
 public:                                             \
  static Class* Instance() { return ms_pSingleton; } \
                                                     \
 private:                                            \
  static inline Class* ms_pSingleton = nullptr;      \
  Core::SingletonGuard<Class> m_singletonGuard { ms_pSingleton, this }
