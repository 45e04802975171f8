#pragma once

#include "framework/util/array.h"

namespace Util {

/// An array whose size is set once and whose elements all exist from then on.
template <class T>
class FixedArray : private Array<T> {
 public:
  FixedArray() = default;
  explicit FixedArray(int size) { SetSize(size); }

  /// Replaces the elements with `size` default ones.
  void SetSize(int size) {
    Delete();
    this->GrowTo(size);
    this->Resize(size);
  }

  using Array<T>::Delete;
  using Array<T>::Size;
  using Array<T>::operator[];
  using Array<T>::begin;
  using Array<T>::end;
};

}  // namespace Util
