#pragma once

#include "action/data/asset_type.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

/// One reward with its amount. Its layout has a timeline for each kind.
class qvLevelUpRewardIcon : public qvCCBLayerBase {
 public:
  /// As the amount of potions: as many as fill the stock.
  static constexpr int kFullRefill = -1;

  void DeclareBindings(Engine::Bindings& bind) override;

  /// The value is an amount, a skill's key or a puzzle piece. A kind that is no reward changes nothing.
  void SetReward(AssetType kind, int value);
  /// For a screen that shows the amount itself.
  void HideCount();

 private:
  void ShowAmount(const char* timeline, int amount);

  Engine::Sprite* m_skillPicture = nullptr;
  Engine::Sprite* m_puzzlePicture = nullptr;
  Engine::Label* m_count = nullptr;
};
