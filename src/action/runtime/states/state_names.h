#pragma once

#include "platform/engine/code_line.h"

/// The names by which actors' states, their arguments and their animations are asked for.

/// An animation that a state plays by a name of the code's, with the line that names it, so that a rig that lacks it
/// is reported there. It takes the line where the name is written, as in `{.anim = "attack1"}`.
struct AnimationName {
  constexpr AnimationName(const char* animation, Engine::CodeLine line = {}) : name(animation), namedAt(line) {}

  const char* name;  ///< Null for none.
  Engine::CodeLine namedAt;
};

namespace StateName {

inline constexpr const char* kIdle = "StateIdle";
/// Standing and walking: the state that every actor starts in and returns to.
inline constexpr const char* kMove = "StateMove";
inline constexpr const char* kJump = "StateJump";
inline constexpr const char* kSlide = "StateSlide";
inline constexpr const char* kBackStep = "StateBackStep";
inline constexpr const char* kDamage = "StateDamage";
inline constexpr const char* kFall = "StateFall";
inline constexpr const char* kDown = "StateDown";
inline constexpr const char* kRise = "StateRise";
inline constexpr const char* kDead = "StateDead";

// The game supplies these. The two of the grab are the names of their classes too.
inline constexpr const char* kSpawn = "StateSpawn";
inline constexpr const char* kWin = "StateWin";
inline constexpr const char* kGrabAttack = "qvCmpStateGrabAtk";
inline constexpr const char* kGrabDamage = "qvCmpStateGrabDmg";

}  // namespace StateName

/// The arguments of the damage state.
namespace DamageArg {

inline constexpr const char* kForce = "force";
inline constexpr const char* kRecoveryTime = "recovery_time";
inline constexpr const char* kHitType = "hit_type";
/// The height of the hit above the actor's ground line.
inline constexpr const char* kStartHeight = "start_z";

}  // namespace DamageArg

/// The animations of the common states.
namespace ActorAnim {

inline constexpr AnimationName kIdle{"idle"};
inline constexpr AnimationName kWalk{"walk"};
inline constexpr AnimationName kJumpStart{"jump_start"};
inline constexpr AnimationName kJumpFly{"jump_fly"};
inline constexpr AnimationName kJumpLand{"jump_land"};
inline constexpr AnimationName kSlide{"slide"};
inline constexpr AnimationName kPain{"pain"};
inline constexpr AnimationName kPainAir{"pain_air"};
inline constexpr AnimationName kLand{"land"};
inline constexpr AnimationName kFall{"fall"};
inline constexpr AnimationName kRise{"rise"};

}  // namespace ActorAnim
