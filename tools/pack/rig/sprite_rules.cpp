#include "pack/rig/sprite_rules.h"

#include "action/data/anim_notify.h"
#include "action/data/blueprint_type.h"
#include "platform/engine/code_name.h"

namespace Pack::Cast {
namespace {

using Names = std::vector<std::string_view>;

bool Holds(const Names& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

/// An animation that the game asks for by name, whatever the tables say, with the line of code that names it.
struct Required {
  std::string_view name;
  Engine::CodeLine namedAt;
};

/// Those that the code names of an object's sprite. A fighter's are those that its states play, which the content
/// check knows.
std::vector<Required> RequiredAnimations(const Rig& rig) {
  std::vector<Required> required;
  if (!rig.isObject) return required;
  for (const Engine::CodeName* name : Engine::CodeName::All()) {
    if (name->GetKind() != Engine::CodeName::ObjectAnimation) continue;
    for (const Engine::CodeName::Of& sprite : name->Holders()) {
      if (rig.name == sprite.Name()) required.push_back({name->Name(), name->NamedAt()});
    }
  }
  return required;
}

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
  const auto require = [&](bool holds, const char* what) {
    if (!holds) diagnostics.Error(animation.place, Quoted(name) + " of " + rig.name + " " + what);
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
    require(notify.speed >= kFastestRetreat, "moves backwards faster than the game allows");
    require(notify.speed >= 0 || notify.acceleration == 0, "can only glide backwards, not dash");
  }
}

}  // namespace

void CheckSpriteRules(const Rig& rig, const Storyboard& storyboard, Diagnostics& diagnostics) {
  Names present;
  for (const Clip& clip : storyboard.clips) {
    present.push_back(clip.animation->name);
    CheckClip(rig, clip, diagnostics);
  }
  const Place place{rig.sources.front()};
  for (const auto& [name, namedAt] : RequiredAnimations(rig)) {
    if (!Holds(present, name))
      diagnostics.Error(CodePlace(namedAt), "the game needs an animation " + Quoted(name) + " of the rig " + rig.name);
  }
  if (rig.name.ends_with("sprite")) diagnostics.Error(place, "the game renames every folder that ends in \"sprite\"");
}

}  // namespace Pack::Cast
