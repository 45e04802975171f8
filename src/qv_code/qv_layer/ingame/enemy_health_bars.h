#pragma once

#include <array>

#include "framework/game/object_kind.h"

namespace Engine {
class Node;
class Sprite;
}  // namespace Engine

/// Shows the left part of a bar's picture, from none at 0 to all at 1.
void CropBar(Engine::Sprite& bar, float share);

/// The health bars that follow the enemies who were hit last. There are five, and they are taken in turn.
class EnemyHealthBars {
 public:
  void CreateIn(Engine::Node& parent);

  /// Puts a bar over the enemy for a few seconds; with no health left, takes it away.
  void Show(int enemyId, float healthRatio);
  void Update(float dt);

 private:
  struct Bar {
    void SetVisible(bool visible) const;
    void FollowEnemy() const;

    Engine::Sprite* trough = nullptr;
    Engine::Sprite* fill = nullptr;
    float secondsLeft = 0;
    int enemyId = kNoObjectId;
  };

  std::array<Bar, 5> m_bars;
  size_t m_next = 0;
};
