#include "pack/rig/sprite_rules.h"

#include "action/runtime/states/state_names.h"
#include "platform/engine/code_name.h"

namespace Pack::Cast {
namespace {

using Names = std::vector<std::string_view>;

/// The game never goes backwards faster than this, in pixels per second.
constexpr double kFastestRetreat = -500;

bool Holds(const Names& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

/// An animation that the game asks for by name, whatever the tables say, with the line of code that names it.
struct Required {
  std::string_view name;
  Engine::CodeLine namedAt;
};

/// Those of every fighter's common states, and those that the code names of an object's sprite.
std::vector<Required> RequiredAnimations(const Rig& rig) {
  std::vector<Required> required;
  if (!rig.isObject) {
    for (const AnimationName& name : {ActorAnim::kIdle, ActorAnim::kWalk, ActorAnim::kPain, ActorAnim::kPainAir,
                                      ActorAnim::kLand, ActorAnim::kRise})
      required.push_back({name.name, name.namedAt});
    return required;
  }
  for (const Engine::CodeName* name : Engine::CodeName::All()) {
    if (name->GetKind() != Engine::CodeName::ObjectAnimation) continue;
    for (const Engine::CodeName::Of& sprite : name->Holders()) {
      if (rig.name == sprite.Name()) required.push_back({name->Name(), name->NamedAt()});
    }
  }
  return required;
}

/// The states that play these leave them without waiting for their end.
bool MayLoop(std::string_view name) {
  return Holds({"idle", "walk", "pain_air", "pain_grab", "pain_grab_up", "throw_grab", "prison", "slide", "jump_fly",
                "skill_jumpatk_fly", "skill_powerhand_fly2", "skill_punch_move", "skill_meteor"},
               name);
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

  if (!rig.isObject) {
    require(animation.loops || (name != "idle" && name != "walk"), "must loop");
    require(!animation.loops || MayLoop(name), "must not loop: its state waits for its end");
    require(!animation.vanishes, "must not vanish: that would remove the character");
    require(name != "dodge" || Has(clip, Notify::Kind::Untouchable), "must be untouchable, or nothing is dodged");
    require(name != "attack_range" || Has(clip, Notify::Kind::Shoot), "must shoot");
  }
  if (rig.name == "effect")
    require(animation.vanishes && !animation.loops, "must vanish and not loop, or it stays for ever");
  if (!rig.isObject || rig.name == "item" || rig.name == "projectile") {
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
