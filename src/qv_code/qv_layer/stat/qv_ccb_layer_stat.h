#pragma once

#include "qv_code/qv_game/player/qv_info_stat.h"
#include "qv_code/qv_layer/common/balance_labels.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"
#include "qv_code/qv_layer/common/tab_button_group.h"

inline const LayoutFile kStatLayout{"ccb_data/stat.ccbi"};

namespace Engine {
class ListView;
}

/// The stat screen: a list of stats to raise for the hero, and one for his companion, who joins with the second world.
class qvCCBLayerStat : public qvCCBLayerBase {
 public:
  // The names that its layouts use.
  static constexpr const char* kCharacterSelector = "onChar";

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  void InitLayer() override { setVisible(true); }
  /// Consumes `UpdateAsset`.
  bool HandleMessage(const SmartPtr<Messaging::Message>& message) override;

  void UpdateAsset() { m_balances.Refresh(); }

 private:
  Engine::ListView* AddList(const qvInfoStatList::Tracks& stats, const LayoutFile& rowFile);
  void ShowTab(int tab);

  void onBack();
  void onChar(Engine::Ref* sender);

  BalanceLabels m_balances;
  Engine::Node* m_listArea = nullptr;
  Engine::ListView* m_heroList = nullptr;
  Engine::ListView* m_companionList = nullptr;

  TabButtonGroup m_tabs;
  Engine::MenuItemImage* m_heroTab = nullptr;
  Engine::MenuItemImage* m_companionTab = nullptr;
  Engine::MenuItemImage* m_companionTabCover = nullptr;
  bool m_hasCompanion = false;
};
