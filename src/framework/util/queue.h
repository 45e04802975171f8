#pragma once

#include "framework/util/array.h"

namespace Util {

/// First in, first out. Index 0 is the front.
template <class T>
class Queue : private Array<T> {
 public:
  void Enqueue(T element) { this->Append(std::move(element)); }
  T Dequeue() {
    T front = std::move(Front());
    this->EraseIndex(0);
    return front;
  }

  using Array<T>::Front;
  using Array<T>::Size;
  using Array<T>::IsEmpty;
  using Array<T>::Clear;
  using Array<T>::operator[];
  using Array<T>::begin;
  using Array<T>::end;
};

}  // namespace Util
