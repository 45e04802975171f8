#pragma once

#include <array>

#include "qv_code/qv_game/data/stat_table.h"
#include "qv_code/qv_game/player/qv_info_stat.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

inline const LayoutFile kHeroStatRowLayout{"ccb_data/common_statslot.ccbi"};
inline const LayoutFile kCompanionStatRowLayout{"ccb_data/common_statslot_deru.ccbi"};

namespace Engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace Engine

/// A row of the stat screen: one stat of one character, how far it is raised, and the button that buys the next step.
class qvStatSlot : public qvCCBLayerBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;

  void SetInfo(qvInfoStat* stat);
  /// A stat that the table lacks changes nothing.
  void UpdateInfo();

 private:
  void onUpgrade();
  void onPopupOk();

  Engine::MenuItemImage* m_buyButton = nullptr;
  Engine::Label* m_title = nullptr;
  Engine::Label* m_effect = nullptr;
  Engine::Label* m_price = nullptr;
  std::array<Engine::Sprite*, qvDataStat::kStepCount> m_stepMarks{};
  Engine::Sprite* m_icon = nullptr;

  SmartPtr<qvInfoStat> m_stat;
};
