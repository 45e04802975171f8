/*
 * Turns a posed rig into layers that are ready to paint. PlaceBones first gives each bone a frame,
 * parents before children, and keeps the figure on the ground. BodyBox, AttackBox and LayOut then
 * read that placement, which must come from the same rig, as bones, states and frames share one
 * index. LayOut drops what is hidden and sorts the rest by depth.
 */
#include "pack/rig/figure.h"

namespace Pack::Cast {
namespace {

/// A limb and a trail lie just behind their bone's part.
constexpr double kLimbDepth = 0.1;
// With z at 5, the part is at 5, its limb at 4.9 and its trail at 4.8.
constexpr double kTrailDepth = 0.2;
/// How far a folded limb's middle stands out, for each pixel that a stiff elbow would.
constexpr double kLimbRoundness = 0.7;

double Eased(double share, Ease ease) {
  switch (ease) {
    case Ease::Linear: return share;
    case Ease::In: return share * share;
    case Ease::Out: return 1 - (1 - share) * (1 - share);
    case Ease::Smooth: break;
  }
  // A share of 0.25 becomes about 0.16 here, 0.06 with In and 0.44 with Out.
  return share * share * (3 - 2 * share);
}

// A bone counts as under itself, and the root as above all.
bool IsUnder(const Rig& rig, int bone, int top) {
  while (bone != top && bone != kRootBone) bone = rig.bones[bone].parent;
  return bone == top;
}

/// A figure squashes towards its feet, but tumbles about its middle.
Transform PlaceRoot(const Rig& rig, const BoneState& state) {
  // Read from the right: the scale works about the feet, then the middle moves to the origin, so
  // that the turn goes about it, and back again with the offset.
  const Point middle = rig.bones[kRootBone].at;
  return Transform::Of({}, 0, {rig.scale, rig.scale}) * Transform::Of(state.offset + middle, state.angle, {1, 1}) *
         Transform::Of(middle * -1, 0, state.scale);
}

Transform KeepOutOfGround(const Bone& bone, Transform frame) {
  constexpr int kSwingStep = 4;
  constexpr int kWidestSwing = 120;
  // Since y runs down, a positive bottom is below ground. The sole is only ever lifted, not pulled
  // down.
  if (!bone.sole.IsEmpty()) frame.origin.y -= std::max(frame.Around(bone.sole).bottom, 0.0);
  if (bone.tip.IsEmpty()) return frame;
  // Tries 0, then -4, 4, -8, 8 and so on, so the smallest swing that clears the ground wins. If
  // none up to 120 does, the frame stays unswung.
  for (int swing = 0; swing <= kWidestSwing; swing += kSwingStep) {
    for (const int angle : {-swing, swing}) {
      const Transform swung = frame * Transform::Of({}, angle, {1, 1});
      if (swung.Around(bone.tip).bottom <= 0) return swung;
    }
  }
  return frame;
}

Placement PlaceFromRoot(const Rig& rig, const Pose& pose, const Transform& root, bool onSolidGround) {
  const Transform world = Transform::Of({}, 0, {rig.scale, rig.scale});
  Placement placement(rig.bones.size(), root);
  for (size_t index = kRootBone + 1; index < rig.bones.size(); ++index) {
    const Bone& bone = rig.bones[index];
    const BoneState& state = pose.bones[index];
    // A parent must stand before its children in `bones`, or this would read the root's frame,
    // with which the placement is filled. Children inherit a parent's frame after its ground
    // correction.
    Transform joint = bone.fixed ? world : placement[bone.parent];
    joint.origin = joint.Apply(bone.at);
    // A loose bone keeps its joint's place but takes the root's axes, so its parent's turn does
    // not reach it.
    if (bone.loose) joint = {root.xAxis, root.yAxis, joint.origin};
    const Transform frame = joint * Transform::Of(state.offset * bone.reach, state.angle, state.scale);
    placement[index] = onSolidGround ? KeepOutOfGround(bone, frame) : frame;
  }
  return placement;
}

LimbLayer LayOutLimb(const Rig& rig, size_t index, const BoneState& state, const Placement& placement) {
  const Bone& bone = rig.bones[index];
  const Limb& limb = *bone.limb;
  const Transform& root = placement[kRootBone];
  // The determinant is negative when the root is mirrored, and then the limb must bend to the
  // other side.
  const double area = root.xAxis.x * root.yAxis.y - root.xAxis.y * root.yAxis.x;
  const double scale = std::sqrt(std::abs(area));
  const Point start = placement[limb.from].Apply(limb.start);
  const Point end = placement[index].Apply(limb.end);
  const double length = limb.length * scale;
  // The cap keeps the square root below from a negative number; an overstretched limb is drawn
  // straight.
  const double span = std::min((end - start).Length(), length);
  // The height of a triangle with two equal sides: length 100 and span 60 give sqrt(6400) / 2 =
  // 40, of which the roundness leaves 28.
  const double elbow = std::sqrt(length * length - span * span) / 2;
  const double side = limb.bend * state.bend * (area < 0 ? -1 : 1);
  return {Curve::Bulging(start, end, elbow * kLimbRoundness * side), limb.startWidth * scale, limb.endWidth * scale,
          limb.colour, bone.far};
}

}  // namespace

Pose Blend(const Pose& from, const Pose& to, double share, Ease ease) {
  if (share >= 1) return to;
  share = Eased(share, ease);
  // Whatever is not mixed below, such as swap, z and `grounded`, comes from `to`. Angles mix as
  // plain numbers: halfway from 350 to 10 is 180.
  Pose pose = to;
  for (size_t index = 0; index < pose.bones.size(); ++index) {
    const BoneState& start = from.bones[index];
    BoneState& state = pose.bones[index];
    state.offset = Mix(start.offset, state.offset, share);
    state.angle = Mix(start.angle, state.angle, share);
    state.scale = Mix(start.scale, state.scale, share);
    state.alpha = Mix(start.alpha, state.alpha, share);
    state.bend = Mix(start.bend, state.bend, share);
  }
  return pose;
}

Placement PlaceBones(const Rig& rig, const Pose& pose) {
  Transform root = PlaceRoot(rig, pose.bones[kRootBone]);
  // The first pass leaves soles alone, to measure the pose as written. A body that reaches down to
  // 12 is raised by 12, one that hovers is lowered.
  if (pose.grounded) root.origin.y -= BodyBox(rig, PlaceFromRoot(rig, pose, root, false)).bottom;
  return PlaceFromRoot(rig, pose, root, true);
}

Box BodyBox(const Rig& rig, const Placement& placement) {
  Box box;
  for (size_t index = 0; index < rig.bones.size(); ++index) {
    box = box.Joined(placement[index].Around(rig.bones[index].solidCentre, rig.bones[index].solidRadius));
  }
  return box;
}

Box AttackBox(const Rig& rig, const Placement& placement, const Strike& strike) {
  // The shift grows with the rig but does not turn with the bone.
  Box box = Box::Around(placement[strike.bone].origin + strike.shift * rig.scale, strike.size * (rig.scale / 2));
  if (const std::optional<Limb>& limb = rig.bones[strike.bone].limb) {
    const double joint = placement[limb->from].Apply(limb->start).x;
    box.left = std::min(box.left, joint);
    box.right = std::max(box.right, joint);
  }
  return box;
}

Figure LayOut(const Rig& rig, const Pose& pose, const Placement& placement, const std::vector<Swoosh>& swooshes,
              int top) {
  const auto depthOf = [&](size_t index) { return pose.bones[index].z.value_or(rig.bones[index].z); };
  // Equal depths keep the order in which they were added, so later bones cover earlier ones.
  std::multimap<double, decltype(Figure::layers)::value_type> byDepth;
  for (size_t index = 0; index < rig.bones.size(); ++index) {
    const Bone& bone = rig.bones[index];
    const BoneState& state = pose.bones[index];
    // This hides the bone's part and limb, but not its children, which are tested by themselves.
    if (state.swap == kNoPart || state.alpha <= 0 || !IsUnder(rig, static_cast<int>(index), top)) continue;
    if (bone.limb && bone.limb->startWidth > 0) {
      byDepth.emplace(depthOf(index) - kLimbDepth, LayOutLimb(rig, index, state, placement));
    }
    const Transform frame = placement[index] * Transform::Of({}, 0, bone.size);
    byDepth.emplace(depthOf(index), PartLayer{bone.part, state.swap, frame, state.alpha, bone.far, state.swapPlace});
  }
  for (const auto& [trail, from] : swooshes) {
    const Curve path = Curve::Bulging(from, placement[trail.bone].origin, trail.bulge * rig.scale);
    byDepth.emplace(depthOf(trail.bone) - kTrailDepth, TrailLayer{path, trail.width * rig.scale});
  }

  Figure figure;
  for (auto& [depth, layer] : byDepth) figure.layers.push_back(std::move(layer));
  return figure;
}

}  // namespace Pack::Cast
