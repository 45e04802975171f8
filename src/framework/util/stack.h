/*
 * Keeps its elements in a privately inherited array whose last element is the top, so `Push` and
 * `Pop` shift nothing; `Pop` and `Top` need a stack that holds something.
 */
#pragma once

#include "framework/util/array.h"

namespace Util {

/// Last in, first out. Index 0 is the bottom.
template <class T>
class Stack : private Array<T> {
 public:
  void Push(T element) { this->Append(std::move(element)); }
  T Pop() {
    T top = std::move(Top());
    this->EraseIndex(Size() - 1);
    return top;
  }
  T& Top() { return this->Back(); }
  const T& Top() const { return this->Back(); }

  using Array<T>::Size;
  using Array<T>::IsEmpty;
  using Array<T>::Clear;
  using Array<T>::operator[];
  using Array<T>::begin;
  using Array<T>::end;
};

}  // namespace Util
