#pragma once

#include <functional>
#include <optional>

#include "qv_code/qv_game/rules/rewards.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

inline const LayoutFile kRewardPopupLayout{"ccb_data/common_popup_item.ccbi"};

class qvLevelUpRewardIcon;
namespace Engine {
class Label;
}

/// Shows one reward, and grants it when the player confirms. Every menu screen has it, hidden.
///
/// A reward that has been shown is owed, and is granted exactly once: without the OK, if another takes its place, the
/// screen is left or the game goes to the background. The grant saves the record, and with it the price or the claim.
class qvRewardPopup : public qvCCBLayerBase {
 public:
  using Callback = std::function<void()>;

  // In the common reward popup of the current screen.
  static void Show(Reward reward, Callback onGranted = {});
  /// The puzzle piece that the last stage dropped, if no screen has shown it yet.
  static void ShowPendingPuzzle();

  void DeclareBindings(Engine::Bindings& bind) override;
  void InitLayer() override { setVisible(false); }
  bool HandleMessage(const SmartPtr<Messaging::Message>& message) override;
  void OnSceneExit() override { GrantOwedReward(); }

  /// Opens the popup.
  void SetReward(AssetType kind, int value, Callback onGranted = {});

 private:
  struct OwedReward {
    Reward reward;
    Callback onGranted;
  };

  void onOk();
  void GrantOwedReward();

  std::optional<OwedReward> m_owed;
  Engine::Label* m_message = nullptr;
  qvLevelUpRewardIcon* m_icon = nullptr;
};
