/*
 * Lets the player wear, take off and sell items, with the type in an item's row deciding its slot.
 * EqusipedItem holds the Uid for each slot, and both wearing and taking off go through
 * SetWornItem.
 */
#include "qv_code/qv_game/rules/equipment.h"

#include "qv_code/qv_game/data/character_table.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/rules/currency.h"

namespace {

constexpr float kPercent = 100;

float GetUntrainedSpeed() {
  const qvDataCharacter* hero = DesignTable<qvDataCharacterList>().Find(kHeroCharacter);
  return hero && hero->Status ? hero->Status->MoveSpeed : 0;
}

void SetWornItem(int slot, int uid) {
  // The slot changes first, since UpdateStatus derives the item bonuses from it, and the save
  // follows.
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

float GetBonusPercent(Stat stat, float bonus) {
  switch (stat) {
    // With an untrained speed of 400, a bonus of 20 is 5 percent. Without a known speed the bonus
    // is returned as it is.
    case Stat::MoveSpeed: return GetUntrainedSpeed() > 0 ? bonus * kPercent / GetUntrainedSpeed() : bonus;
    case Stat::AttackSpeed:
    case Stat::CoolTimeReduceRating: return bonus * kPercent / kPerMille;
    default: return bonus;
  }
}

Wearing WearItem(const qvInfoItem& item) {
  const int slot = GetEquipmentSlot(item);
  // Having a slot also proves that the item has a row, which the next line relies on.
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
  // An item that is worn has to be taken off before it can be sold.
  return PlayerRecord().Items->Find(item.Uid) && GetEquipmentSlot(item) != kNoEquipmentSlot && !IsWorn(item);
}

void SellItem(const qvInfoItem& item) {
  if (!CanSellItem(item)) return;
  // The number is copied because Erase may destroy the item. For the same reason the price is read
  // before it, and nothing touches the item afterwards.
  const int uid = item.Uid;
  GrantCurrency(AssetType::Bone, item.GetRow()->SellPrice, "item_sell");
  PlayerRecord().Items->ItemList.Erase(uid);
  PlayerRecord().UpdateStatus();
  GameInfo().ProcessAchievement(AchievementType::ItemsSold, 1);
  Account().SyncItems();
}
