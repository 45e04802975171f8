#pragma once

#include <array>

#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

inline const LayoutFile kSelectRewardLayout{"ccb_data/ingame_select_reward.ccbi"};

class qvItemCard;
namespace Engine {
class MenuItemImage;
}

/// A treasure box, out of which an item's card rises when it is opened.
class qvTreasureBox : public qvCCBLayerBase {
 public:
  static constexpr std::string_view kClosedTimeline = "box_00";
  static constexpr std::string_view kOpeningTimeline = "box_01";

  void DeclareBindings(Engine::Bindings& bind) override;

  Engine::MenuItemImage& GetButton() const { return *m_button; }
  /// With `kNoKey` the box is empty.
  void Open(int itemKey);

 private:
  Engine::MenuItemImage* m_button = nullptr;
  qvItemCard* m_card = nullptr;
};

/// The three treasure boxes after a cleared stage, of which the player may open one. Which makes no difference: the
/// item is drawn as the box opens.
class qvCCBLayerSelectReward : public qvCCBLayerBase {
 public:
  static constexpr int kBoxCount = 3;

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  void InitLayer() override { setVisible(false); }

  void ShowClosedBoxes();
  qvTreasureBox* GetTreasureBox(int index) const { return m_boxes[index]; }

 private:
  void onSelect(qvTreasureBox& box);

  std::array<qvTreasureBox*, kBoxCount> m_boxes{};
  bool m_hasPicked = false;
};
