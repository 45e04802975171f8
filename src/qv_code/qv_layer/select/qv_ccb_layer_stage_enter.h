#pragma once

#include <array>

#include "qv_code/qv_game/data/play_spell_table.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"
#include "qv_code/qv_layer/select/star_row.h"

inline const LayoutFile kStageEnterLayout{"ccb_data/world_popup_enter.ccbi"};

class qvPlayItem;
class qvPotion;
namespace Engine {
class Label;
}

/// The last step before a stage. It shows the player's best run there and sells items for the next one. Starting takes
/// the items' price at once, and a potion when that has been drunk.
class qvCCBLayerStageEnter : public qvCCBLayerPopupBase {
 public:
  // The names that its layouts use.
  static constexpr const char* kPotion = "ccbPotion";

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  void InitLayer() override { setVisible(false); }
  /// There is no way back once the items have been paid for.
  void onClose(Engine::Ref* sender) override;

  /// Shows the stage that the player record has selected.
  void UpdateInfo();

 private:
  void OnStart();
  bool BuySelectedItems();
  void GameStart();

  bool m_isStarting = false;
  Engine::Label* m_startCaption = nullptr;
  Engine::Label* m_stageNumber = nullptr;
  Engine::Label* m_bestTime = nullptr;
  StarRow m_stars{};
  std::array<qvPlayItem*, qvDataPlaySpellList::kOfferedCount> m_items{};
  qvPotion* m_potion = nullptr;
};
