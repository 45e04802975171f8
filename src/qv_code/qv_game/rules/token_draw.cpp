/*
 * Trades a token for an item in one call to Draw. The token's kind sets the odds of a tier, the
 * tier and the player's level name an item set, and one entry of that set is picked. The checks
 * and the draw all come before the first change to the player's record, so a failure at any step
 * costs nothing.
 */
#include "qv_code/qv_game/rules/token_draw.h"

#include <array>

#include "action/data/random_mt.h"
#include "framework/io/log.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"

namespace TokenDraw {
namespace {

// The odds of each tier, in thousandths.
constexpr std::array<int, kDrawTierCount> kSilverOdds{450, 350, 150, 50};
// The zeros keep the two lower tiers out of reach. Each table adds up to 1000.
constexpr std::array<int, kDrawTierCount> kGoldOdds{0, 0, 700, 300};

// Points into the player's record, so that the caller can both read and lower the balance. Null
// for a kind that is no token.
int* FindTokenBalance(AssetType token) {
  if (token == AssetType::SilverToken) return &PlayerRecord().SilverToken;
  return token == AssetType::GoldToken ? &PlayerRecord().GoldToken : nullptr;
}

/// A gap in the tables is reported, and gives `kNoKey`.
int DrawFromSet(int setKey) {
  const qvDataItemSet* set = DesignTable<qvDataItemSetList>().Find(setKey);
  if (!set || set->itemKeys.IsEmpty()) {
    g_error("TokenDraw - item set %d is missing or empty\n", setKey);
    return kNoKey;
  }
  const int index = RandomMT::RandomNumberRange(0, set->itemKeys.Size() - 1);
  const int itemKey = set->itemKeys[index];
  g_printf("gacha item index %d %d \n", index, itemKey);
  // The set may name an item that the item table lacks, so the key is checked before it can reach
  // the bag.
  if (DesignTable<qvDataItemList>().Find(itemKey)) return itemKey;
  g_error("TokenDraw - item %d of set %d is missing\n", itemKey, setKey);
  return kNoKey;
}

}  // namespace

int DrawTier(AssetType token) {
  // Any kind but gold gets the silver odds; Draw has turned away other kinds by then.
  return RandomMT::RandomNumberRangeWeight(token == AssetType::GoldToken ? kGoldOdds : kSilverOdds);
}

Result Draw(AssetType token) {
  // This comes before the balance, so a full bag is reported even to a player without tokens.
  if (PlayerRecord().IsInventoryFull()) return {Outcome::BagFull};
  int* tokens = FindTokenBalance(token);
  if (!tokens) return {Outcome::NothingToDraw};
  if (*tokens < 1) return {Outcome::NoToken};

  const int itemKey = DrawFromSet(DrawItemSetKey(PlayerRecord().UserLevel, DrawTier(token)));
  if (itemKey == kNoKey) return {Outcome::NothingToDraw};
  --*tokens;
  GameInfo().AddItem(itemKey);
  return {Outcome::Drawn, itemKey};
}

}  // namespace TokenDraw
