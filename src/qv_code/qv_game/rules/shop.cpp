/*
 * Charges the player for a product and tells what it gives, without handing the goods over. A
 * caller first pays through PayForProduct, which takes bones or rubies at once or answers that an
 * advertisement is due, and then grants the reward from GetProductGoods. Token prices follow the
 * player's level: PriceTokensForLevel overwrites them in the shared product table, so it has to
 * run before those rows are read.
 */
#include "qv_code/qv_game/rules/shop.h"

#include "framework/io/log.h"
#include "qv_code/qv_game/data/product_table.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/rules/currency.h"

namespace {

constexpr double kTokensInPack = 3;
constexpr double kPackDiscount = 0.8;

void SetPrice(int productKey, double price) {
  qvDataProduct* product = DesignTable<qvDataProductList>().Find(productKey);
  // A row that is missing or not on sale keeps the price it had.
  if (product && product->EnableSell) product->Price = static_cast<float>(price);
}

// At a price of 2.4 a balance of 2 is refused, while a balance of 3 passes and loses 2.
bool TryPayPrice(const qvDataProduct& product) {
  // The balance must cover the price's fraction too, although that is not taken.
  if (static_cast<double>(product.Price) > GetBalance(product.PayType)) return false;
  const Util::String reason = "purchase_" + qvUtilManager::GetAssetName(product.BuyType);
  return TryPay(product.PayType, static_cast<int>(product.Price), reason);
}

}  // namespace

Purchase PayForProduct(const qvDataProduct& product) {
  if (!IsCurrency(product.BuyType)) {
    g_error("Invalid Buy type - %d \n", static_cast<int>(product.BuyType));
    return Purchase::Refused;
  }
  switch (product.PayType) {
    case AssetType::Bone:
    case AssetType::Ruby: return TryPayPrice(product) ? Purchase::Paid : Purchase::Refused;
    case AssetType::Advertisement: return Purchase::NeedsAdvert;
    default: g_error("Invalid Pay type - %d \n", static_cast<int>(product.PayType)); return Purchase::Refused;
  }
}

Reward GetProductGoods(const qvDataProduct& product) { return {product.BuyType, product.BuyCount + product.BuyBonus}; }

bool IsProductOnOffer(const qvDataProduct& product) {
  // The stock limit concerns this one pairing: potions for another kind of payment, and other
  // goods for an advertisement, stay on offer.
  const bool isFreePotion = product.PayType == AssetType::Advertisement && product.BuyType == AssetType::Potion;
  return !isFreePotion || PlayerRecord().TotalPotion < kFullPotions;
}

void PriceTokensForLevel() {
  const qvDataLevel* level = PlayerRecord().CurDataLevel;
  if (!level) return;
  SetPrice(kTokenProduct, level->TokenPrice);
  // At a token price of 10 the pack costs 3 * 10 * 0.8 = 24 instead of 30.
  SetPrice(kTokenPackProduct, kTokensInPack * level->TokenPrice * kPackDiscount);
}
