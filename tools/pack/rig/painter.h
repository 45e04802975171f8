#pragma once

#include <vector>

#include "pack/rig/figure.h"
#include "pack/rig/wardrobe.h"

namespace Pack::Cast {

/// A figure in every look of its rig. All are cropped alike, since one sprite definition serves them all.
struct Portrayal {
  std::vector<Image> looks;
  /// The pixel on which the figure stands.
  Point feet;
};

Portrayal Portray(const Rig& rig, const Figure& figure, Wardrobe& wardrobe);

Image PaintStill(const Rig& rig, const Still& still, Wardrobe& wardrobe);

}  // namespace Pack::Cast
