#pragma once

#include "framework/game/game_object_manager.h"

/// How one fighter looks for others.

enum class Allegiance { Opponents, Allies };

/// Calls `visit(GameObject&)` for each other character on that side, in the order in which they joined the game.
template <class Visit>
void ForEachCharacter(const Game::GameObject& self, Allegiance side, Visit visit) {
  BaseGameFeature::GameObjectManager::Instance()->ForEachGameObject([&](Game::GameObject& other) {
    if (&other == &self || other.GetKind() != ObjectKind::Character) return;
    if ((other.GetTeam() == self.GetTeam()) == (side == Allegiance::Allies)) visit(other);
  });
}

inline bool IsOpponent(const Game::GameObject& self, const Game::GameObject& other) {
  return other.GetKind() == ObjectKind::Character && other.GetTeam() != self.GetTeam();
}

/// In a straight line, so that height counts.
inline float DistanceBetween(const Game::GameObject& a, const Game::GameObject& b) {
  return (b.GetState().position - a.GetState().position).length();
}

/// Along the stage; positive when `to` is on the right.
inline float OffsetBetween(const Game::GameObject& from, const Game::GameObject& to) {
  return to.GetState().position.x - from.GetState().position.x;
}

/// The x that lies that far in front of an object, or behind it for a negative distance.
inline float PointAhead(const GameObjectState& state, float distance) {
  return state.position.x + (state.flipX ? -distance : distance);
}

/// How far in front of an object that x lies; negative once it is behind.
inline float DistanceAhead(const GameObjectState& state, float x) {
  return state.flipX ? state.position.x - x : x - state.position.x;
}
