#include "qv_code/qv_game/rules/equipment.h"

#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/rules/currency.h"

namespace {

void SetWornItem(int slot, int uid) {
  PlayerRecord().EqusipedItem[slot] = uid;
  PlayerRecord().UpdateStatus();
  Account().SyncItems();
}

}  // namespace

int GetEquipmentSlot(const qvInfoItem& item) {
  const qvDataItem* row = item.GetRow();
  return row ? row->GetInvenItemType() : kNoEquipmentSlot;
}

qvInfoItem* GetWornItem(int slot) {
  const int uid = PlayerRecord().EqusipedItem[slot];
  return uid == kNoItem ? nullptr : PlayerRecord().Items->Find(uid);
}

bool IsWorn(const qvInfoItem& item) {
  const int slot = GetEquipmentSlot(item);
  return slot != kNoEquipmentSlot && PlayerRecord().EqusipedItem[slot] == item.Uid;
}

Wearing WearItem(const qvInfoItem& item) {
  const int slot = GetEquipmentSlot(item);
  if (slot == kNoEquipmentSlot) return Wearing::NoChange;
  if (PlayerRecord().UserLevel < item.GetRow()->RequiredLevel) return Wearing::LevelTooLow;
  if (IsWorn(item)) return Wearing::NoChange;
  SetWornItem(slot, item.Uid);
  return Wearing::Done;
}

void TakeOffItem(const qvInfoItem& item) {
  if (IsWorn(item)) SetWornItem(GetEquipmentSlot(item), kNoItem);
}

bool CanSellItem(const qvInfoItem& item) {
  return PlayerRecord().Items->Find(item.Uid) && GetEquipmentSlot(item) != kNoEquipmentSlot && !IsWorn(item);
}

void SellItem(const qvInfoItem& item) {
  if (!CanSellItem(item)) return;
  const int uid = item.Uid;
  GrantCurrency(AssetType::Bone, item.GetRow()->SellPrice, "item_sell");
  PlayerRecord().Items->ItemList.Erase(uid);
  PlayerRecord().UpdateStatus();
  GameInfo().ProcessAchievement(AchievementType::ItemsSold, 1);
  Account().SyncItems();
}
