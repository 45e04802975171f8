#pragma once

#include "qv_code/qv_game/data/design_table.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

class qvDataSkill;
class qvInfoSkillSlot;
namespace Engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace Engine

/// One skill on the skill screen: its icon, and whether it is locked, on sale or learnt. It only shows the record; the
/// screen gives its two buttons their handlers.
class qvSkillSlot : public qvCCBLayerBase {
 public:
  // The names that its layouts use.
  static constexpr const char* kSkillButton = "btnSkill";
  static constexpr const char* kBuyButton = "btnBuy";
  static constexpr const char* kOwnedTimeline = "normal";
  static constexpr const char* kJustBoughtTimeline = "open_fx";
  static constexpr const char* kForSaleTimeline = "open";

  void DeclareBindings(Engine::Bindings& bind) override;

  // Showing a slot. What the record or the tables lack changes nothing.
  /// Only a skill that is learnt gets the selection mark.
  void UpdateSlotInfo(int slotKey, bool selected);
  /// Marks any skill, and leaves the slot key as it is.
  void UpdateSlotInfo(const qvInfoSkillSlot* record, bool selected);
  void SetSlotState(const qvInfoSkillSlot* record, int openLevel, int price);
  /// Becomes a plain button that carries the widget's tag.
  void ShowEquipButton();
  /// The next time that it shows a learnt skill, it celebrates.
  void SetOpenEffect() { m_playsOpenEffect = true; }

  int GetSlotKey() const { return m_slotKey; }
  Engine::MenuItemImage& GetSkillButton() const { return *m_skillButton; }
  Engine::MenuItemImage& GetBuyButton() const { return *m_buyButton; }

 private:
  Engine::MenuItemImage* m_skillButton = nullptr;
  Engine::MenuItemImage* m_buyButton = nullptr;
  Engine::Sprite* m_selectionMark = nullptr;
  Engine::Sprite* m_lock = nullptr;
  Engine::Label* m_caption = nullptr;

  int m_slotKey = kNoKey;
  bool m_playsOpenEffect = false;
};

/// Gives a button the pictures of a skill. One without an icon hides the button.
void ShowSkillIcon(Engine::MenuItemImage& button, const qvDataSkill& skill);
