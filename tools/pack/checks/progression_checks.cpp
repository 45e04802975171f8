/*
 * Holds the tables behind the player's progress, from level ladder and stats to rewards, slot
 * machine and shop, to rules that span fields, rows and tables. CheckProgression hands one
 * ContentView to a check per subject; each walks its rows, asks the view for the Spot of a row or
 * field, and states there what must hold. Where a row that a check needs is missing, the tests
 * that depend on it are skipped. The checks keep their state local, except that the reward checks
 * share one Rewards, which must have seen every source of puzzle pieces before it is asked whether
 * the puzzle is whole.
 */
#include <cmath>
#include <map>
#include <numeric>
#include <sstream>

#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "qv_code/qv_game/player/qv_info_user.h"
#include "qv_code/qv_game/rules/slot_machine.h"

namespace Pack {
namespace {

// The stars of all stages of all worlds together. CheckStars lets no step ask for more, as it
// could never be reached.
constexpr int kMostStars = kWorldCount * kStagesPerWorld * kMaxStarsPerStage;

// Zero and negative values both count as not raised.
int CountPositive(std::initializer_list<float> values) {
  return static_cast<int>(std::count_if(values.begin(), values.end(), [](float value) { return value > 0; }));
}

/// What the shop sells, and what the reward popup grants besides puzzle pieces.
bool IsCurrency(AssetType type) {
  return IsAnyOf(type,
                 {AssetType::Bone, AssetType::Ruby, AssetType::SilverToken, AssetType::Potion, AssetType::GoldToken});
}

/// Follows the rewards of all tables, to see that the puzzle can be completed.
class Rewards {
 public:
  // For a puzzle, `amount` is the number of a piece, counted from 0, and not a quantity. So 0 is
  // right for a puzzle and wrong for a currency.
  void Note(const Spot& spot, AssetType type, int amount) {
    if (type == AssetType::Puzzle) {
      spot.Require(amount >= 0 && amount < kPuzzlePieceCount, "there is no puzzle piece " + std::to_string(amount));
      // A number out of range may enter the set too: RequireWholePuzzle looks up the valid ones
      // alone.
      m_pieces.insert(amount);
    } else {
      spot.Require(IsCurrency(type), "a reward of type " + KeyText(type) + " is never granted");
      spot.Require(amount > 0, "the amount must be above 0");
    }
  }

  // Call this after the last Note, or pieces that are granted by a later source are reported as
  // missing. Each missing piece gets its own message.
  void RequireWholePuzzle(const Spot& spot) const {
    for (int piece = 0; piece < kPuzzlePieceCount; ++piece) {
      spot.Require(m_pieces.contains(piece), "nothing grants puzzle piece " + std::to_string(piece));
    }
  }

 private:
  std::set<int> m_pieces;
};

// RewardType and RewardValue are parallel arrays, and the type at an index decides how the value
// there is read: as an amount for a currency, as a key of the skill table for a skill. The field
// names for the report are built from the same index.
void CheckLevelReward(const ContentView& content, const qvDataLevel& level, int index) {
  const Spot value = content.At(level, "RewardValue" + std::to_string(index));
  switch (level.RewardType[index]) {
    case AssetType::None:
    // For these two the value is not looked at.
    case AssetType::Potion: break;
    case AssetType::Bone:
    case AssetType::Ruby:
    case AssetType::SilverToken: value.Require(level.RewardValue[index] > 0, "must be above 0"); break;
    // Not granted, but shown as news of a skill that can now be bought.
    case AssetType::Skill: value.RequireRow<qvDataSkillList>(level.RewardValue[index]); break;
    default: content.At(level, "RewardType" + std::to_string(index)).Require(false, "a level never grants this type");
  }
}

void CheckLevels(const ContentView& content) {
  RequireKeysFrom<qvDataLevelList>(content, 1, kMaxPlayerLevel);
  // TotalExp is a running sum and LevelExp its step, so totals of 100 and then 250 need a LevelExp
  // of 150 in the second row. This relies on the rows coming in rising order of their keys. As
  // every step must be above 0, the totals rise as well.
  int totalBefore = 0;
  for (const auto& [key, level] : content.Table<qvDataLevelList>().Rows) {
    content.At(*level).Require(key <= kMaxPlayerLevel, "the ladder ends at " + std::to_string(kMaxPlayerLevel));
    content.At(*level, "LevelExp")
        .Require(level->LevelExp > 0 && level->LevelExp == level->TotalExp - totalBefore,
                 "must be above 0, and the step from the TotalExp before");
    content.At(*level, "TokenPrice").Require(level->TokenPrice > 0, "must be above 0");
    for (int index = 0; index < qvDataLevel::kRewardCount; ++index) CheckLevelReward(content, *level, index);
    totalBefore = level->TotalExp;
  }
}

void CheckStatStep(const ContentView& content, const Spot& spot, StatOwner owner, int spellKey) {
  const DataSpell* spell = content.FindRow<DataSpellList>(spellKey);
  if (!spell) return;
  const DataStatus& gain = *spell->Status;
  const std::string name = "spell " + std::to_string(spellKey);
  // At least one of the stats that can be described must rise, and none of the four in the next
  // test may, as the player would get a gain that the screen cannot name.
  spot.Require(CountPositive({gain.MaxHealth, gain.AttackPower, gain.DefencePower, gain.CriticalStrikeRating,
                              gain.MoveSpeed, gain.CoolTimeReduceRating}) > 0,
               name + " raises no stat that can be described");
  spot.Require(CountPositive({gain.AttackSpeed, gain.DoubleBone, gain.Weight, gain.Power}) == 0,
               name + " raises a stat that has no name to show");
  spot.Require(owner != StatOwner::Companion || !spell->bUseRelativeStatus, name + " must hold absolute values");
}

void CheckStats(const ContentView& content) {
  // A hero and a companion may both have the same stat type, so the pair of owner and type is what
  // must be unique. The emplace below yields false for a pair that is already in, which puts the
  // report at the later row of the two.
  std::set<std::pair<StatOwner, int>> seen;
  for (const auto& [key, stat] : content.Table<qvDataStatList>().Rows) {
    content.At(*stat, "CharType")
        .Require(IsAnyOf(stat->CharType, {StatOwner::Hero, StatOwner::Companion}), "must be 0 or 1");
    content.At(*stat, "StatType")
        .Require(seen.emplace(stat->CharType, stat->StatType).second, "the owner has this type already");
    // The stat screen loads its icon by the plain path, which no assign may begin.
    content.At(*stat, "Icon").RequirePicture(stat->Icon);
    content.At(*stat, "Name").RequireAllLanguages(stat->Name);
    content.At(*stat, "CostStep").Require(stat->CostStep.Size() == qvDataStat::kStepCount, "needs five prices");
    content.At(*stat, "SpellStep").Require(stat->SpellStep.Size() == qvDataStat::kStepCount, "needs five spells");
    for (const int spell : stat->SpellStep)
      CheckStatStep(content, content.At(*stat, "SpellStep"), stat->CharType, spell);
  }
}

void CheckEquipment(const ContentView& content, const qvDataItem& item) {
  content.At(item, "Icon").RequireUri(item.Icon);
  // The lookup of the name decides what is valid: a rarity without a name is refused.
  content.At(item, "Rairity").Require(!qvDataItem::GetRairiyName(item.Rairity).IsEmpty(), "must be 0 to 3");
  const Spot stats = content.At(item, "SpellIndex");
  const DataSpell* spell = stats.RequireRow<DataSpellList>(item.SpellIndex);
  if (!spell) return;
  const DataStatus& gain = *spell->Status;
  // Max health alone passes, and so does max health with move speed. Max health with attack power
  // fails for two main stats, and move speed alone fails for having none.
  stats.Require(CountPositive({gain.MaxHealth, gain.AttackPower, gain.DefencePower, gain.CriticalStrikeRating}) == 1 &&
                    CountPositive({gain.MoveSpeed, gain.AttackSpeed, gain.CoolTimeReduceRating, gain.DoubleBone}) <= 1,
                "an item's card shows one main stat and one sub stat");
}

void CheckItems(const ContentView& content) {
  for (const auto& [key, item] : content.Table<qvDataItemList>().Rows) {
    content.At(*item, "ItemName").RequireAllLanguages(item->ItemName);
    // An item with an equipment slot is judged by its spell and rarity. Whatever follows the
    // `continue` is for items without a slot, which must stand for a currency or be a clock, and
    // come in an amount.
    if (item->GetInvenItemType() != kNoEquipmentSlot) {
      CheckEquipment(content, *item);
      continue;
    }
    content.At(*item, "ItemType")
        .Require(item->GetCurrency() != AssetType::None || item->ItemType == ItemType::Clock, "must be 0 to 11");
    content.At(*item, "ItemCount").Require(item->ItemCount > 0, "must be above 0");
  }
}

void CheckItemSets(const ContentView& content) {
  for (const auto& [key, set] : content.Table<qvDataItemSetList>().Rows) {
    const Spot spot = content.At(*set, "SetList");
    const Util::Array<int> itemKeys = spot.RequireNumbers(set->SetList);
    spot.Require(!itemKeys.IsEmpty(), "must not be empty");
    for (const int itemKey : itemKeys) {
      const qvDataItem* item = content.Table<qvDataItemList>().Find(itemKey);
      // A key without an item passes this test. The comparison goes by the order of ItemType's
      // values, so a new type placed before Potion would count as one that a draw can show.
      spot.Require(!item || item->ItemType <= ItemType::Potion, "a draw cannot show item " + std::to_string(itemKey));
    }
  }
  // A set is looked up by level and tier together, so each pair of the two needs its row.
  for (int level = 1; level <= kMaxPlayerLevel; ++level) {
    for (int tier = 0; tier < kDrawTierCount; ++tier)
      content.RequireRow<qvDataItemSetList>(DrawItemSetKey(level, tier));
  }
}

void CheckAchievements(const ContentView& content, Rewards& rewards) {
  const qvDataAchievementList& table = content.Table<qvDataAchievementList>();
  content.At(table).Require(table.Size() == kAchievementTypeCount, "there must be one row for each of the ten types");
  for (int position = 0; position < table.Size(); ++position) {
    // Rows are taken by position rather than by key. With the right number of rows and each type
    // equal to its position, no type can be missing or appear twice.
    const qvDataAchievement& row = *table.RowAt(position);
    content.At(row, "CompleteType")
        .Require(static_cast<int>(row.CompleteType) == position,
                 "must be the row's position, " + std::to_string(position));
    content.At(row, "Name").RequireAllLanguages(row.Name);
    content.At(row, "Desc").RequireAllLanguages(row.Desc);
    content.At(row, "MaxLevel")
        .Require(row.MaxLevel >= 1 && row.MaxLevel <= qvDataAchievement::kMostLevels, "must be 1 to 3");

    const Spot targetSpot = content.At(row, "CompleteArg");
    const Util::Array<int> targets = targetSpot.RequireNumbers(row.CompleteArg);
    // The loops below run to the size of the list and not to MaxLevel, so a list that is too short
    // is reported here without being read past its end.
    targetSpot.Require(targets.Size() == row.MaxLevel, "needs one target per level");
    for (int level = 0; level < targets.Size(); ++level) {
      // Targets 10, 20, 20 fail at the third, which would be met together with the second.
      targetSpot.Require(targets[level] > (level == 0 ? 0 : targets[level - 1]),
                         "targets are totals, so they must rise");
    }
    // The targets of this one are levels, held to the field kind that the tables' level fields are declared with.
    const Property::Range& levels = FieldKind::kPlayerLevel;
    for (int level = 0; row.CompleteType == AchievementType::PlayerLevel && level < targets.Size(); ++level) {
      targetSpot.Require(levels.Holds(targets[level]),
                         "the target " + std::to_string(targets[level]) + " must be " + levels.Describe().Str());
    }

    const Spot rewardSpot = content.At(row, "RewardArg");
    const Util::Array<int> amounts = rewardSpot.RequireNumbers(row.RewardArg);
    rewardSpot.Require(amounts.Size() == row.MaxLevel, "needs one reward per level");
    // One RewardType serves all levels of the row. If it is a puzzle, the list names one piece per
    // level instead of amounts.
    for (const int amount : amounts) rewards.Note(rewardSpot, row.RewardType, amount);
  }
}

void CheckStars(const ContentView& content, Rewards& rewards) {
  RequireKeysFrom<qvDataStarList>(content, 0);
  // A first step of 0 stars is a gift that can be claimed at once.
  int before = -1;
  for (const auto& [key, row] : content.Table<qvDataStarList>().Rows) {
    content.At(*row, "TotalStar")
        .Require(row->TotalStar > before && row->TotalStar <= kMostStars,
                 "must rise, up to " + std::to_string(kMostStars));
    content.At(*row, "Title").RequireAllLanguages(row->Title);
    content.At(*row, "Desc").RequireAllLanguages(row->Desc);
    rewards.Note(content.At(*row, "RewardCount"), row->RewardType, row->RewardCount);
    // Set even when the row failed, so each row is held against the one right before it: of 10, 5,
    // 7 only the 5 is reported.
    before = row->TotalStar;
  }
}

void CheckRewards(const ContentView& content) {
  Rewards rewards;
  CheckAchievements(content, rewards);
  CheckStars(content, rewards);
  for (const auto& [key, stage] : content.Table<qvDataWorld>().Rows) {
    // Of the stages, those of this RollType that list a piece count as a source.
    if (stage->RollType != RoleType::AllKill || stage->RewardPuzzles.IsEmpty()) continue;
    // The first piece in the list is the one noted; any further ones do not help to complete the
    // puzzle.
    rewards.Note(content.At(*stage, "StrRewardPuzzleIndex"), AssetType::Puzzle, stage->RewardPuzzles[0]);
  }
  // Achievements, star steps and stages have all been noted by now. A missing piece belongs to no
  // single row, so it is reported at the stage table as a whole.
  rewards.RequireWholePuzzle(content.At(content.Table<qvDataWorld>()));
}

void CheckSlotPayouts(const ContentView& content) {
  for (int symbol = 1; symbol <= qvDataRewardSlot::kLastSymbol; ++symbol) {
    for (int length = qvDataRewardSlotList::ShortestRun(symbol); length <= qvDataRewardSlot::kReelCount; ++length) {
      const auto* row = content.RequireRow<qvDataRewardSlotList>(qvDataRewardSlotList::KeyOfRun(symbol, length));
      if (!row) continue;
      // Rebuilds the line that the key stands for: the symbol on the first `length` reels and any
      // symbol on the rest. On three reels, a run of 2 of symbol 4 would be 4, 4, any. The row's
      // own reels must say the same, or the key and the reels would promise different lines.
      std::array<int, qvDataRewardSlot::kReelCount> run;
      run.fill(qvDataRewardSlot::kAnySymbol);
      std::fill_n(run.begin(), length, symbol);
      content.At(*row).Require(row->GetReels() == run, "the payout table shows this key as " + std::to_string(length) +
                                                           " of symbol " + std::to_string(symbol));
      content.At(*row, "RewardMultiplier").Require(row->RewardMultiplier > 0, "must be above 0");
    }
  }
}

/// The machine must pay back less than it takes, or spinning makes bones without end. Every cell has the odds of the
/// weights and the reels are independent, so one line's odds, summed over every line of symbols, are exact for all.
/// Reported at the payout that gives most of it.
void CheckSlotPayback(const ContentView& content) {
  using namespace SlotMachine;
  const qvDataRewardSlotList& payouts = content.Table<qvDataRewardSlotList>();
  // Summed as whole numbers but kept as a double, so that the division into odds below is not cut
  // to 0.
  const double totalWeight = std::accumulate(kSymbolWeights.begin(), kSymbolWeights.end(), 0);
  std::map<const qvDataRewardSlot*, double> shares;
  double payback = 0;
  int lines = 1;
  // Symbols to the power of reels, the number of different lines.
  for (int reel = 0; reel < kReelCount; ++reel) lines *= kSymbolCount;
  for (int digits = 0; digits < lines; ++digits) {
    LineSymbols symbols{};
    double odds = 1;
    for (int rest = digits; int& symbol : symbols) {
      // Reads `digits` as a number in base kSymbolCount, lowest digit first: exchange yields the
      // old `rest` and leaves the quotient for the next reel. With ten symbols and three reels,
      // 123 would give 3, 2, 1. Each line thus comes up exactly once.
      symbol = std::exchange(rest, rest / kSymbolCount) % kSymbolCount;
      odds *= kSymbolWeights[symbol] / totalWeight;
    }
    if (const qvDataRewardSlot* row = JudgeLine(symbols, payouts).row) {
      // A line with odds of 0.01 and a multiplier of 20 adds 0.2 to the payback, and to the share
      // of its row. Lines that no row pays add nothing.
      shares[row] += odds * row->RewardMultiplier;
      payback += odds * row->RewardMultiplier;
    }
  }
  // A payback of exactly 1 is refused too. The test for an empty map keeps `most` from being its
  // end, which must not be read.
  if (payback < 1 || shares.empty()) return;
  const auto most = std::ranges::max_element(shares, {}, [](const auto& share) { return share.second; });
  std::ostringstream text;
  text.precision(3);
  text << "the machine pays back " << 100 * payback << " % of its bets, " << 100 * most->second
       << " % by this row: it must pay back less than it takes";
  content.At(*most->first, "RewardMultiplier").Require(false, text.str());
}

/// What the shop takes for an offer: the balance is held against the whole price, but the fraction is never charged.
double Charged(const qvDataProduct& offer) { return std::floor(offer.Price); }
int Received(const qvDataProduct& offer) { return offer.BuyCount + offer.BuyBonus; }

std::string AmountText(double amount, AssetType type) {
  // The last unit is completed by the number of the type below, as in "5 of type 2".
  const char* unit = type == AssetType::Bone ? " bones" : type == AssetType::Ruby ? " rubies" : " of type ";
  std::ostringstream text;
  text << amount << unit;
  if (!IsAnyOf(type, {AssetType::Bone, AssetType::Ruby})) text << static_cast<int>(type);
  return text.str();
}

/// Of the offers that sell what this one costs for what it sells, the one that gives most back.
struct WayBack {
  // Stays kNoKey when no offer leads back, which a `returned` of 0 alone could not tell.
  int key = kNoKey;
  double returned = 0;  ///< For what this offer sells.
};

WayBack BestWayBack(const qvDataProductList& offers, const qvDataProduct& offer) {
  WayBack best;
  for (const auto& [key, back] : offers.Rows) {
    // A way back takes what this offer gives and gives what this offer takes, and both must be on
    // sale.
    if (!back->EnableSell || back->PayType != offer.BuyType || back->BuyType != offer.PayType) continue;
    // Bought often enough, any rounding is made up, so rates are what counts. A free one gives without end.
    const double perUnit = Charged(*back) > 0 ? Received(*back) / Charged(*back) : HUGE_VAL;
    // If this offer sells 10 rubies for 1000 bones and another gives 120 bones for 1 ruby, the
    // rate is 120 and 1200 bones come back, which CheckRoundTrips reports. A price of 0.5 is
    // charged as 0 and so counts as free.
    if (best.key == kNoKey || Received(offer) * perUnit > best.returned) best = {key, Received(offer) * perUnit};
  }
  return best;
}

/// Buying one currency with another and back must not end with more than it began with, or the shop hands out either
/// without end.
void CheckRoundTrips(const ContentView& content) {
  const qvDataProductList& offers = content.Table<qvDataProductList>();
  // Two steps are enough while CheckProducts holds PayType to bones, rubies and advertisements: an
  // advertisement cannot be bought, so a circle can only run between bones and rubies. Allowing
  // another currency as payment would make longer circles possible.
  for (const auto& [key, offer] : offers.Rows) {
    if (!offer->EnableSell || offer->PayType == offer->BuyType) continue;
    const WayBack back = BestWayBack(offers, *offer);
    if (back.key == kNoKey) continue;
    content.At(*offer, "Price")
        .Require(back.returned <= Charged(*offer),
                 AmountText(Charged(*offer), offer->PayType) + " buy " + AmountText(Received(*offer), offer->BuyType) +
                     ", which offer " + std::to_string(back.key) + " turns back into " +
                     AmountText(back.returned, offer->PayType) + ": no offer may buy back more than it cost");
  }
}

void CheckProducts(const ContentView& content) {
  for (const auto& [key, row] : content.Table<qvDataProductList>().Rows) {
    content.At(*row, "Title").RequireAllLanguages(row->Title);
    content.At(*row, "StoreCategory")
        .Require(row->StoreCategory >= qvDataProduct::kNoCategory && row->StoreCategory < qvDataProduct::kCategoryCount,
                 "must be -1 to 4");
    content.At(*row, "PayType")
        .Require(IsAnyOf(row->PayType, {AssetType::Bone, AssetType::Ruby, AssetType::Advertisement}),
                 "must be 0, 1 or 8");
    content.At(*row, "BuyType").Require(IsCurrency(row->BuyType), "must be 0 to 3, or 7");
    content.At(*row, "BuyCount").Require(row->BuyCount > 0, "must be above 0");
    // The bonus counts towards the limit: if a full stock were 5, an offer of 4 with a bonus of 2
    // would be refused.
    content.At(*row, "BuyCount")
        .Require(row->BuyType != AssetType::Potion || Received(*row) <= kFullPotions,
                 "a potion offer gives " + std::to_string(Received(*row)) + " with its BuyBonus, beyond the " +
                     std::to_string(kFullPotions) + " of a full stock");
  }
  // These rows are asked for by fixed keys, so the table must hold them whatever else it sells.
  content.RequireRow<qvDataProductList>(kTokenProduct);
  content.RequireRow<qvDataProductList>(kTokenPackProduct);
  if (const qvDataProduct* offer = content.RequireRow<qvDataProductList>(kAdOfferProduct)) {
    content.At(*offer, "PayType").Require(offer->PayType == AssetType::Advertisement, "must be 8 for this key");
  }
  CheckRoundTrips(content);
}

void CheckPlayItems(const ContentView& content) {
  RequireKeysFrom<qvDataPlaySpellList>(content, 0, qvDataPlaySpellList::kOfferedCount);
  for (const auto& [key, row] : content.Table<qvDataPlaySpellList>().Rows) {
    // RequireKeysFrom asks for the keys that must be there, and this refuses any beyond them.
    content.At(*row).Require(key < qvDataPlaySpellList::kOfferedCount, "only three items are offered");
    content.At(*row, "Desc").RequireAllLanguages(row->Desc);
    content.At(*row, "IconName").RequirePicture(row->IconName);  // By the plain path, like a stat's icon.
  }
}

}  // namespace

// None of these checks hands a result to another, so their order matters only for the order of the
// reports. Checks that do share state, like those of the rewards, are grouped behind one call.
void CheckProgression(const ContentView& content) {
  CheckLevels(content);
  CheckStats(content);
  CheckItems(content);
  CheckItemSets(content);
  CheckRewards(content);
  CheckSlotPayouts(content);
  CheckSlotPayback(content);
  CheckProducts(content);
  CheckPlayItems(content);
}

}  // namespace Pack
