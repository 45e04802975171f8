#pragma once

/// The names by which actors' states, their arguments and their animations are asked for.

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

inline constexpr const char* kIdle = "idle";
inline constexpr const char* kWalk = "walk";
inline constexpr const char* kJumpStart = "jump_start";
inline constexpr const char* kJumpFly = "jump_fly";
inline constexpr const char* kJumpLand = "jump_land";
inline constexpr const char* kSlide = "slide";
inline constexpr const char* kPain = "pain";
inline constexpr const char* kPainAir = "pain_air";
inline constexpr const char* kLand = "land";
inline constexpr const char* kFall = "fall";
inline constexpr const char* kRise = "rise";

}  // namespace ActorAnim
