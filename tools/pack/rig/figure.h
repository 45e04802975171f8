#pragma once

#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "pack/rig/rig.h"

namespace Pack::Cast {

/// The pose a share of the way from one pose to another. Parts and layers switch at once.
Pose Blend(const Pose& from, const Pose& to, double share, Ease ease);

/// The frame of every bone of a posed rig, in pixels from the feet.
using Placement = std::vector<Transform>;
Placement PlaceBones(const Rig& rig, const Pose& pose);

/// The box around the solid bones.
Box BodyBox(const Rig& rig, const Placement& placement);
/// A strike's box. That of a hand or foot covers the whole limb, so that a foe up close is not missed.
Box AttackBox(const Rig& rig, const Placement& placement, const Strike& strike);

struct PartLayer {
  std::string part;
  /// The swap that the pose asks for, or empty.
  std::string swap;
  Transform frame;
  double alpha = 1;
  bool far = false;
  /// Where the swap is written. Two frames that differ only in this are the same picture.
  Place swapPlace;
  bool operator==(const PartLayer& other) const {
    return std::tie(part, swap, frame, alpha, far) ==
           std::tie(other.part, other.swap, other.frame, other.alpha, other.far);
  }
};

struct LimbLayer {
  Curve path;
  double startWidth = 0;
  double endWidth = 0;
  std::string colour;
  bool far = false;
  bool operator==(const LimbLayer&) const = default;
};

struct TrailLayer {
  Curve path;
  double width = 0;
  bool operator==(const TrailLayer&) const = default;
};

/// All that is drawn for one picture, from back to front, whatever the look.
struct Figure {
  std::vector<std::variant<PartLayer, LimbLayer, TrailLayer>> layers;
  double flash = 0;
  bool operator==(const Figure&) const = default;
};

/// A trail with the point at which it starts.
struct Swoosh {
  Trail trail;
  Point from;
};

/// Lays out a placed pose; only `top` and the bones below it are shown.
Figure LayOut(const Rig& rig, const Pose& pose, const Placement& placement, const std::vector<Swoosh>& swooshes = {},
              int top = kRootBone);

}  // namespace Pack::Cast
