#pragma once

#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

class qvDataPlaySpell;
namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

/// One item that can be bought for the next stage. A tap selects it, once the player has the level for it.
class qvPlayItem : public qvCCBLayerBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;

  /// The selection stays.
  void SetInfo(const qvDataPlaySpell* item);
  /// Null while it is not selected.
  const qvDataPlaySpell* GetSelectedItem() const { return m_isSelected ? m_item : nullptr; }

 private:
  void onSelect();

  const qvDataPlaySpell* m_item = nullptr;
  bool m_isLocked = false;
  bool m_isSelected = false;

  Engine::Label* m_price = nullptr;
  Engine::Label* m_description = nullptr;
  Engine::Label* m_neededLevel = nullptr;
  Engine::Sprite* m_icon = nullptr;
  Engine::Sprite* m_selectedMark = nullptr;
  Engine::Sprite* m_lock = nullptr;
};
