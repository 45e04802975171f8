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

}  // namespace GameEvent
