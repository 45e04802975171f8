#pragma once

#include <array>

#include "qv_code/qv_game/data/achievement_table.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/row_list.h"

inline const LayoutFile kAchievementPopupLayout{"ccb_data/common_achievement_popup.ccbi"};
inline const LayoutFile kAchievementRowLayout{"ccb_data/common_achievement_list.ccbi"};

class qvCommonIconSmall;
namespace Engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace Engine

/// One row of the achievement list: the step that the player is at, its reward, and either the progress towards it, a
/// button to claim it, or a cover when all steps are done.
class qvAchievement : public qvCCBLayerBase {
 public:
  // The names that its layouts use.
  static constexpr const char* kProgressBar = "sprProgress";

  void DeclareBindings(Engine::Bindings& bind) override;

  void UpdateSlotInfo(AchievementType type);

 private:
  void onReceiveReward(Engine::Ref* button);

  Engine::Sprite* m_picture = nullptr;
  Engine::Label* m_title = nullptr;
  Engine::Label* m_description = nullptr;
  std::array<Engine::Sprite*, qvDataAchievement::kMostLevels> m_stepStars{};
  qvCommonIconSmall* m_rewardIcon = nullptr;
  Engine::Label* m_rewardCount = nullptr;

  Engine::Node* m_progressGroup = nullptr;
  Engine::Sprite* m_progressBar = nullptr;
  Engine::Label* m_progressText = nullptr;
  Engine::Node* m_claimGroup = nullptr;
  Engine::MenuItem* m_claimButton = nullptr;
  Engine::Sprite* m_completeCover = nullptr;
};

using qvAchievementTableViewCell = RowCell<qvAchievement>;

class qvAchievementTableView : public RowList<qvAchievement> {
 public:
  qvAchievementTableView();
  int numberOfCellsInTableView(Engine::TableView* table) override;

 private:
  void FillRow(qvAchievement& row, int index) override { row.UpdateSlotInfo(static_cast<AchievementType>(index)); }
};

/// The main menu's list of achievements.
class qvCCBLayerAchievementPopup : public qvCCBLayerPopupBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  void InitLayer() override { setVisible(false); }
  /// A reward may have brought another achievement on, or a puzzle piece, so the main menu is refreshed.
  void onClose(Engine::Ref* sender) override;

  /// Shows the player record anew.
  void Refresh();

 private:
  qvAchievementTableView m_list;
  Engine::Node* m_listArea = nullptr;
  Engine::Label* m_title = nullptr;
  Engine::Label* m_count = nullptr;
};
