#pragma once

#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

inline const LayoutFile kRewardInfiniteLayout{"ccb_data/ingame_result_inf.ccbi"};

class qvLevelUpRewardIcon;
namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

/// The result of an endless run or a defence stage. Its button leads to the challenges.
class qvCCBLayerRewardInfinite : public qvCCBLayerBase {
 public:
  // The names that its layouts use.
  static constexpr const char* kOkSelector = "onOk";

  void DeclareBindings(Engine::Bindings& bind) override;
  void InitLayer() override { setVisible(false); }

  /// Shows the result, and pays the reward of a defence stage. An endless run's director has paid its tokens itself.
  void SetupReward();

 private:
  void PayRewardItem();
  void onOk();

  Engine::Label* m_outcome = nullptr;
  Engine::Label* m_rewardCount = nullptr;
  Engine::Sprite* m_itemPicture = nullptr;  ///< Left as the layout has it.
  qvLevelUpRewardIcon* m_rewardIcon = nullptr;
};
