#pragma once

#include "action/data/asset_type.h"
#include "framework/util/string.h"

/// The player's balances, by kind. The caller saves the record afterwards. A `reason` is the label under which
/// analytics hear of bones and rubies; without one they hear nothing.

/// Bones, rubies, potions and both tokens: the kinds that there is a balance of.
bool IsCurrency(AssetType kind);
/// 0 for a kind that is no currency.
int GetBalance(AssetType currency);

/// Potions go beyond a full stock. A kind that is no currency adds nothing.
void GrantCurrency(AssetType currency, int amount, const Util::String& reason = {});
/// Takes a price in bones or rubies. False, and nothing is taken, when the balance is below it or the kind is another.
[[nodiscard]] bool TryPay(AssetType currency, int price, const Util::String& reason = {});
