#pragma once

#include "platform/engine/code_line.h"

/// The names by which actors' states, their arguments and their animations are asked for.

/// What a state does about the end of an animation that it plays, which decides whether the animation may loop: a loop
/// never ends.
enum class AnimEnding : unsigned char {
  Awaited,  ///< The state goes on when it ends, so it must not loop. Most do.
  Left,     ///< The state leaves it when it will, so it may loop.
  Looped,   ///< It plays for as long as the state lasts, so it must loop.
};

/// What an animation must hold for the state that plays it to work; several may be needed at once.
enum class AnimNeeds : unsigned char {
  Nothing = 0,
  Untouchable = 1 << 0,  ///< A dodge escapes only the blows that come while the actor is out of reach.
  Shot = 1 << 1,         ///< A ranged attack fires only the projectiles that its animation shoots.
};

constexpr AnimNeeds operator|(AnimNeeds one, AnimNeeds other) {
  return static_cast<AnimNeeds>(static_cast<unsigned>(one) | static_cast<unsigned>(other));
}

/// How a state plays an animation: by default, waiting for its end and needing nothing of it.
struct AnimUse {
  constexpr AnimUse(AnimEnding how = AnimEnding::Awaited, AnimNeeds what = AnimNeeds::Nothing)
      : ending(how), needs(what) {}
  constexpr AnimUse(AnimNeeds what) : needs(what) {}

  constexpr bool Needs(AnimNeeds need) const {
    return (static_cast<unsigned>(needs) & static_cast<unsigned>(need)) != 0;
  }

  AnimEnding ending = AnimEnding::Awaited;
  AnimNeeds needs = AnimNeeds::Nothing;
};

/// An animation that a state plays by a name of the code's, with how it plays it and the line that names it, so that a
/// rig that lacks it or breaks its use is reported there. It takes the line where the name is written, as in
/// `{.anim = "attack1"}` or `{.anim = {"jump_fly", AnimEnding::Left}}`.
struct AnimationName {
  constexpr AnimationName(const char* animation, Engine::CodeLine line = {}) : name(animation), namedAt(line) {}
  constexpr AnimationName(const char* animation, AnimUse how, Engine::CodeLine line = {})
      : name(animation), use(how), namedAt(line) {}

  const char* name;  ///< Null for none.
  AnimUse use;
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

// Standing and walking go on for as long as the actor does.
inline constexpr AnimationName kIdle{"idle", AnimEnding::Looped};
inline constexpr AnimationName kWalk{"walk", AnimEnding::Looped};
inline constexpr AnimationName kJumpStart{"jump_start"};
/// Until the ground is reached.
inline constexpr AnimationName kJumpFly{"jump_fly", AnimEnding::Left};
inline constexpr AnimationName kJumpLand{"jump_land"};
/// Until the player lets go.
inline constexpr AnimationName kSlide{"slide", AnimEnding::Left};
// A hit ends on the clock, whatever the animation does: the stagger with its recovery time, the flight when the actor
// is down, lying after a while.
inline constexpr AnimationName kPain{"pain", AnimEnding::Left};
inline constexpr AnimationName kPainAir{"pain_air", AnimEnding::Left};
inline constexpr AnimationName kLand{"land", AnimEnding::Left};
inline constexpr AnimationName kFall{"fall", AnimEnding::Left};
inline constexpr AnimationName kRise{"rise"};

}  // namespace ActorAnim
