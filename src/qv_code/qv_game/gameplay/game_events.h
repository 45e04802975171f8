#pragma once

/// The named events that animations, states and map scripts report to the stage's director.
namespace GameEvent {

inline constexpr const char* kSlowMotion = "time_delay_start";

// What the tutorial waits for.
inline constexpr const char* kMoveComplete = "complete_move";
inline constexpr const char* kDeath = "dead_enemy";
inline constexpr const char* kGrab = "grab";
inline constexpr const char* kThrow = "throw";
inline constexpr const char* kEnemyAttack = "enemy_attack";

/// Every name that something listens for. A name that is not here is heard by nobody, so the content check holds the
/// events of animations and of the tutorial's script to this list.
inline constexpr const char* kHeard[] = {kSlowMotion, kMoveComplete, kDeath, kGrab, kThrow, kEnemyAttack};

}  // namespace GameEvent
