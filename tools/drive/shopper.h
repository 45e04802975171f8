#pragma once

#include <functional>

#include "drive/game_run.h"

enum class AssetType : int;

namespace Drive {

/// Spends what the stages have paid, by the real screens, as a player with no plan would: the cheapest thing first.
/// It leaves the shop, the slot machine and the companion's training alone.
class Shopper {
 public:
  explicit Shopper(GameRun& run) : m_run(run) {}

  /// From the main menu and back to it.
  void Spend();

 private:
  bool ClaimAchievements();
  bool Draw(AssetType token, const int& stock);
  bool TidyBag();
  bool TidyTab(int equipmentSlot);
  bool Train();
  bool BuyStat(int statKey);
  bool BuySkill(int slotKey);
  /// Drags the list in the middle of the screen, one way and then the other, until the row shows.
  bool ScrollUntil(const std::function<bool()>& isInSight);

  GameRun& m_run;
};

}  // namespace Drive
