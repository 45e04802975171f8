#pragma once

/// The mode that a stage is played in. Each has its own director.
enum class RoleType : int {
  None = -1,
  AllKill = 0,
  Defence = 1,
  Infinite = 2,  ///< The endless run.
  Tutorial = 3,
};

/// A director's report on how its stage stands.
enum class RoleState : int {
  Playing = 0,
  ClearedByKills = 1,
  ClearedByTarget = 2,
  Failed = 3,
};
