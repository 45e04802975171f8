/*
 * Maps each kind of currency to its balance in the player record, so that rewards and prices can
 * be handled by kind. Balances are read straight from the record, while changes go through the
 * game info manager or, for potions, through AddPotion.
 */
#include "qv_code/qv_game/rules/currency.h"

#include "qv_code/qv_game/managers/analytics.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"

namespace {

bool IsMoney(AssetType kind) { return kind == AssetType::Bone || kind == AssetType::Ruby; }

}  // namespace

bool IsCurrency(AssetType kind) {
  return IsMoney(kind) || kind == AssetType::Potion || kind == AssetType::SilverToken || kind == AssetType::GoldToken;
}

int GetBalance(AssetType currency) {
  const qvInfoUser& player = PlayerRecord();
  switch (currency) {
    case AssetType::Bone: return player.Bone;
    case AssetType::Ruby: return player.Ruby;
    case AssetType::SilverToken: return player.SilverToken;
    case AssetType::GoldToken: return player.GoldToken;
    case AssetType::Potion: return player.TotalPotion;
    default: return 0;
  }
}

void GrantCurrency(AssetType currency, int amount, const Util::String& reason) {
  switch (currency) {
    case AssetType::Bone: GameInfo().AddTotalBone(amount); break;
    case AssetType::Ruby: GameInfo().AddRuby(amount); break;
    case AssetType::SilverToken: GameInfo().AddToken(amount); break;
    case AssetType::GoldToken: GameInfo().AddGoldToken(amount); break;
    case AssetType::Potion: PlayerRecord().AddPotion(amount, /*capped=*/false); break;
    default: break;
  }
  if (IsMoney(currency) && !reason.IsEmpty()) Analytics::Earn(currency, reason, amount);
}

bool TryPay(AssetType currency, int price, const Util::String& reason) {
  // The kind must be tested as well as the balance: GetBalance gives 0 for a foreign kind, which
  // would be enough for a price of 0.
  if (!IsMoney(currency) || GetBalance(currency) < price) return false;
  // Something free counts as paid, without a change to the balance or a word to analytics.
  if (price <= 0) return true;

  if (currency == AssetType::Bone) {
    GameInfo().UseTotalBone(price);
  } else {
    GameInfo().UseRuby(price);
  }
  if (!reason.IsEmpty()) Analytics::Spend(currency, reason, price);
  return true;
}
