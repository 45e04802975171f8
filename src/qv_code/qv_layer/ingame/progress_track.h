#pragma once

#include <map>

#include "platform/engine/geometry.h"

namespace Engine {
class Bindings;
class Node;
class Sprite;
}  // namespace Engine

/// The HUD's little map: a line on which the hero, and in a defence stage Deru and the attackers, have markers.
class ProgressTrack {
 public:
  // The names that its layout uses.
  static constexpr const char* kLine = "sprProgressBar";
  static constexpr const char* kEnemyModel = "sprProgressEnemy";

  void DeclareBindings(Engine::Bindings& bind);
  void Init(bool showsCompanion);
  /// Markers stay where they are until this is known.
  void SetMapLength(float length) { m_mapLength = length; }

  void PlaceHero(float worldX) const;
  void PlaceCompanionAndEnemies() const;

  void AddEnemy(int uniqueId);
  /// Fades the marker away. False when the object has none.
  bool RemoveEnemy(int uniqueId);

 private:
  void Place(Engine::Node& marker, float worldX) const;
  void PlaceObject(Engine::Node& marker, int uniqueId) const;

  Engine::Sprite* m_line = nullptr;
  Engine::Sprite* m_hero = nullptr;
  Engine::Sprite* m_companion = nullptr;
  Engine::Sprite* m_goal = nullptr;
  Engine::Sprite* m_enemyModel = nullptr;
  std::map<int, Engine::Sprite*> m_enemies;

  Engine::Vec2 m_start;
  float m_mapLength = 0;
};
