#pragma once

#include "qv_code/qv_game/player/qv_info_item.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

class qvCommonIcon;
namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

/// The large card of one item: a piece of equipment with its level and stats, or an amount of a currency.
class qvItemCard : public qvCCBLayerBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;

  /// A key without a row changes nothing.
  void SetDataItemIndex(int itemKey);
  int GetDataItemIndex() const { return m_itemKey; }
  /// Shows an item that the player owns; null hides the card.
  void SetInfoItem(qvInfoItem* item);
  qvInfoItem* GetInfoItem() const { return m_ownedItem; }
  void UpdateStat(const qvDataItem* item);

 private:
  struct StatRow {
    /// Without an icon's name, the row is hidden.
    void Show(const char* iconName, std::string_view text) const;

    Engine::Sprite* icon = nullptr;
    Engine::Label* value = nullptr;
  };

  void ShowEquipment(const qvDataItem& item);
  void ShowCurrency(const qvDataItem& item);

  Engine::Label* m_name = nullptr;
  Engine::Sprite* m_frame = nullptr;

  Engine::Node* m_equipmentGroup = nullptr;
  Engine::Sprite* m_picture = nullptr;
  Engine::Sprite* m_pictureBackground = nullptr;
  Engine::Label* m_level = nullptr;
  StatRow m_mainStat;
  StatRow m_subStat;

  Engine::Node* m_currencyGroup = nullptr;
  qvCommonIcon* m_currencyIcon = nullptr;
  Engine::Label* m_amount = nullptr;

  int m_itemKey = kNoKey;
  SmartPtr<qvInfoItem> m_ownedItem;
};
