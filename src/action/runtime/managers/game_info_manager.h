#pragma once

#include "framework/core/singleton.h"
#include "framework/game/manager.h"

/// Keeps count of the player's combo and of the hits that he takes, and tells the scene when to show the combo.
class GameInfoManager : public Game::Manager {
  PUMO_CLASS(GameInfoManager, Game::Manager);
  PUMO_SINGLETON(GameInfoManager);

 public:
  /// Clears the stage's tallies. A running combo and the best one carry over.
  void OnStart() override;
  void OnFrame() override;
  void ClearLevel(float /*time*/) {}

  // A combo ends after a second and a half of game time without a hit.
  void AddCombo(int hits);
  int GetCombo() const { return m_combo; }
  int GetMaxCombo() const { return m_maxCombo; }

  // The tallies of this stage.
  void AddDamageCount(int hits) { m_damageCount += hits; }
  int GetDamageCount() const { return m_damageCount; }
  /// Ended combos of six or seven hits.
  int GetMediumComboCount() const { return m_mediumCombos; }
  /// Ended combos of eight hits or more.
  int GetLongComboCount() const { return m_longCombos; }

  /// Whether the actors' DrawDebug outlines their damage boxes.
  bool IsDebugDraw() const { return m_debugDraw; }

 protected:
  bool m_debugDraw = false;

 private:
  void EndCombo();

  int m_combo = 0;
  int m_maxCombo = 0;
  float m_lastHitTime = 0;
  int m_damageCount = 0;
  int m_mediumCombos = 0;
  int m_longCombos = 0;
};
