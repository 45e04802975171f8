#pragma once

#include <array>

#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_layer/common/layer_with_user_bar.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/menu_entries.h"

inline const LayoutFile kSelectLayout{"ccb_data/select.ccbi"};

class qvCCBLayerStageSelect;
class qvCommonIconSmall;
namespace Engine {
class MenuItemImage;
}

/// The ten stages of the selected world, over the gauge of the star collection and a few of the menu's entries.
class qvCCBLayerSelect : public LayerWithUserBar {
 public:
  // The names that its layouts use.
  static constexpr const char* kStarGauge = "sprStarGauge";
  static constexpr const char* kShowStarsSelector = "onPlayDefaultAnim";
  static constexpr const char* kRewardDueTimeline = "play_get_star_reward";

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;

  /// Shows how near the next star reward is, and its button once it is due.
  void ShowCollectStar();

 private:
  void ShowStages(int world);
  void onRevRewardStar();
  void OnAD();

  std::array<Engine::Sprite*, kWorldCount> m_backdrops{};
  std::array<qvCCBLayerStageSelect*, kStagesPerWorld> m_stages{};
  MenuEntries m_entries{MenuEntry::Skills, MenuEntry::Inventory, MenuEntry::SlotMachine};

  Engine::Sprite* m_starGauge = nullptr;
  Engine::Label* m_starProgress = nullptr;
  Engine::Label* m_rewardCount = nullptr;
  qvCommonIconSmall* m_rewardIcon = nullptr;
  Engine::MenuItemImage* m_claimButton = nullptr;
};
