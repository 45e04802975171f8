#pragma once

#include "framework/math/float4.h"

namespace Math {

/// A box in space whose sides follow the axes.
struct bbox {
  float4 pmin;
  float4 pmax;

  /// Corners 0 to 3 go round the near face, 4 to 7 round the far one.
  point corner_point(int index) const {
    switch (index) {
      case 0: return {pmin.x, pmin.y, pmin.z};
      case 1: return {pmin.x, pmax.y, pmin.z};
      case 2: return {pmax.x, pmax.y, pmin.z};
      case 3: return {pmax.x, pmin.y, pmin.z};
      case 4: return {pmax.x, pmax.y, pmax.z};
      case 5: return {pmin.x, pmax.y, pmax.z};
      case 6: return {pmin.x, pmin.y, pmax.z};
      default: return {pmax.x, pmin.y, pmax.z};
    }
  }
};

}  // namespace Math
