#pragma once

/// What a game object is in a stage. Whoever builds the object sets it.
enum class ObjectKind : int {
  None = -1,
  Character = 0,
  Effect = 1,
  Obstacle = 2,
  Item = 3,
  Projectile = 4,
};

/// The side that an object fights on. An attack never lands on its own side.
enum class Team : int {
  None = -1,
  Neutral = 0,  ///< Scenery. As the address of a broadcast it means every object.
  Player = 1,
  Enemy = 2,
};

/// The unique id that no game object has.
inline constexpr int kNoObjectId = -1;
