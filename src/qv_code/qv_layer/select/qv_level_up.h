#pragma once

#include <array>

#include "qv_code/qv_game/data/level_table.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

inline const LayoutFile kLevelUpLayout{"ccb_data/common_lv_up_popup.ccbi"};

class qvLevelUpRewardIcon;
namespace Engine {
class Label;
}

/// Congratulates the player on a new level, and shows its rewards.
class qvLevelUp : public qvCCBLayerBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;
  void InitLayer() override { setVisible(false); }

  /// Only shows the rewards: they were granted with the level. A level without a row has none.
  void SetLevel(int level);

 private:
  void ShowRewards(const qvDataLevel& level);

  Engine::Label* m_level = nullptr;
  std::array<qvLevelUpRewardIcon*, qvDataLevel::kRewardCount> m_rewards{};
};
