#pragma once

/// What the player does with the items that he owns. Whatever changes the record also saves it.

#include "action/data/data_status.h"

class qvInfoItem;

/// The slot that an item is worn in, or `kNoEquipmentSlot`: for a currency, and for an item that the table lacks.
int GetEquipmentSlot(const qvInfoItem& item);
/// Null for an empty slot.
qvInfoItem* GetWornItem(int slot);
bool IsWorn(const qvInfoItem& item);

/// By how many percent an item's bonus to one of the sub stats betters the untrained hero.
float GetBonusPercent(Stat stat, float bonus);

enum class Wearing { Done, LevelTooLow, NoChange };
/// It takes the place of the item in its slot.
Wearing WearItem(const qvInfoItem& item);
void TakeOffItem(const qvInfoItem& item);

bool CanSellItem(const qvInfoItem& item);
/// The item leaves the record, which may be its last owner. One that cannot be sold stays.
void SellItem(const qvInfoItem& item);
