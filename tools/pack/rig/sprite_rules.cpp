#include "pack/rig/sprite_rules.h"

#include "action/data/anim_notify.h"
#include "action/data/blueprint_type.h"

namespace Pack::Cast {
namespace {

/// Those whose body box the game meets: a fighter's, an item's that is picked up, a projectile's that hits.
bool IsTouchable(const Rig& rig) {
  return !rig.isObject || rig.name == BlueprintType::kItem.Name() || rig.name == BlueprintType::kProjectile.Name();
}

bool Has(const Clip& clip, Notify::Kind kind) {
  return std::any_of(clip.notifies.begin(), clip.notifies.end(), [&](const Notify& n) { return n.kind == kind; });
}

void CheckClip(const Rig& rig, const Clip& clip, Diagnostics& diagnostics) {
  const Animation& animation = *clip.animation;
  const std::string& name = animation.name;
  const auto require = [&](bool holds, const char* what, const Place& place = {}) {
    if (!holds)
      diagnostics.Error(place.file.empty() ? animation.place : place, Quoted(name) + " of " + rig.name + " " + what);
  };

  // Whether an animation may loop, and what it must hold, depend on the state that plays it: see CheckCasting.
  if (!rig.isObject) require(!animation.vanishes, "must not vanish: that would remove the character");
  if (rig.name == BlueprintType::kEffect.Name())
    require(animation.vanishes && !animation.loops, "must vanish and not loop, or it stays for ever");
  if (IsTouchable(rig)) {
    for (const Frame& frame : clip.frames) require(!frame.body.IsEmpty(), "needs a body box in every frame");
  }
  require(!animation.loops || !(Has(clip, Notify::Kind::Armour) || Has(clip, Notify::Kind::Untouchable)),
          "must not loop: its protection lasts until it ends");
  for (const Notify& notify : clip.notifies) {
    // At the key that writes the move.
    require(notify.speed >= kFastestRetreat, "moves backwards faster than the game allows", notify.place);
    require(notify.speed >= 0 || notify.acceleration == 0, "can only glide backwards, not dash", notify.place);
  }
}

}  // namespace

void CheckSpriteRules(const Rig& rig, const Storyboard& storyboard, Diagnostics& diagnostics) {
  for (const Clip& clip : storyboard.clips) CheckClip(rig, clip, diagnostics);
  const Place place{rig.sources.front()};
  if (rig.name.ends_with("sprite")) diagnostics.Error(place, "the game renames every folder that ends in \"sprite\"");
}

}  // namespace Pack::Cast
