#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/core/smart_ptr.h"

namespace Game {

/// Owns the things that take part in a frame and calls a hook on each, in the order in which they were added.
///
/// A hook may change the list. One that is removed is not called again and nobody else loses a turn; one that is added
/// waits for the next walk.
template <class T>
class CallList {
 public:
  using Hook = void (T::*)();

  void Add(SmartPtr<T> item) { m_items.push_back(std::move(item)); }

  bool Contains(const T* item) const {
    return FindIf([item](const T& other) { return &other == item; }) != nullptr;
  }

  T* First() const {
    return FindIf([](const T&) { return true; });
  }

  template <class Predicate>
  T* FindIf(Predicate matches) const {
    for (const SmartPtr<T>& item : m_items) {
      if (item && matches(*item)) return item.Get();
    }
    return nullptr;
  }

  void Remove(const T* item) {
    const auto found = std::find_if(m_items.begin(), m_items.end(), [item](auto& slot) { return slot.Get() == item; });
    if (found == m_items.end()) return;
    // Its destructor must find the list in order.
    const SmartPtr<T> removed = std::exchange(*found, nullptr);
    m_hasGaps = true;
    CloseGaps();
  }

  void Clear() {
    while (T* item = First()) Remove(item);
  }

  void Call(Hook hook) { CallInPasses({hook}); }

  /// Calls the first hook on all, then the second on all, and so on, as one walk.
  void CallInPasses(std::initializer_list<Hook> hooks) {
    const size_t count = m_items.size();
    ++m_walks;
    for (const Hook hook : hooks) {
      for (size_t i = 0; i < count; ++i) {
        // The copy keeps alive an item that removes itself.
        if (const SmartPtr<T> item = m_items[i]) (item.Get()->*hook)();
      }
    }
    --m_walks;
    CloseGaps();
  }

 private:
  void CloseGaps() {
    if (!m_hasGaps || m_walks > 0) return;
    std::erase_if(m_items, [](const SmartPtr<T>& item) { return !item; });
    m_hasGaps = false;
  }

  std::vector<SmartPtr<T>> m_items;
  int m_walks = 0;
  bool m_hasGaps = false;
};

}  // namespace Game
