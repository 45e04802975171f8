#pragma once

#include "qv_code/qv_game/rules/rewards.h"

class qvDataProduct;

/// What the shop's products cost and give.

enum class Purchase {
  Paid,         ///< The caller hands over the goods.
  NeedsAdvert,  ///< The goods are due once the player has watched an advertisement.
  Refused,      ///< Nothing was taken.
};

/// Takes the product's price. One that is paid with, or gives, something that the shop doesn't deal in is reported.
Purchase PayForProduct(const qvDataProduct& product);
Reward GetProductGoods(const qvDataProduct& product);
/// Potions are given for an advertisement only while the stock is not full.
bool IsProductOnOffer(const qvDataProduct& product);
/// Writes the prices of the player's level into the table's rows for tokens.
void PriceTokensForLevel();
