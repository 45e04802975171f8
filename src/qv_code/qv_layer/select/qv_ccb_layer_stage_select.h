#pragma once

#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"
#include "qv_code/qv_layer/select/star_row.h"

class qvDataStage;
namespace Engine {
class Label;
class MenuItemImage;
}  // namespace Engine

/// One stage's button, with its number, its stars and the portrait of its boss.
class qvCCBLayerStageSelect : public qvCCBLayerBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;

  /// Stages count from 0. The button takes the number as its tag.
  void UpdateStageInfo(int stage);
  void EnableStageInfo(bool open, int stars);
  /// The boss of a stage that is not open yet stays unknown.
  void SetStageData(const qvDataStage& stage);

 private:
  Engine::MenuItemImage* m_button = nullptr;
  Engine::Label* m_number = nullptr;
  StarRow m_stars{};
  Engine::Sprite* m_bossMark = nullptr;
  Engine::Sprite* m_bossPortrait = nullptr;
};
