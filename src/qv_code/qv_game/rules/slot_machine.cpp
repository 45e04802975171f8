/*
 * Runs a spin from the stake to the winnings. ChargeSpin takes the bones, DrawReelResult is called
 * for each reel to fill a SpinResult, JudgeSpin turns that into a Payout, and PayOut grants its
 * bones. Drawing and judging keep no state of their own and leave the player's record alone; it is
 * touched only when charging and paying.
 */
#include "qv_code/qv_game/rules/slot_machine.h"

#include <algorithm>

#include "action/data/random_mt.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/rules/currency.h"

namespace SlotMachine {
namespace {

bool Matches(const qvDataRewardSlot& row, const LineSymbols& symbols) {
  return std::ranges::equal(row.GetReels(), symbols, [](int wanted, int shown) {
    return wanted == qvDataRewardSlot::kAnySymbol || wanted == shown;
  });
}

// A result is indexed by reel first and then by row, so a line is read from left to right.
LineSymbols SymbolsOnLine(const SpinResult& result, int line) {
  LineSymbols symbols{};
  for (int reel = 0; reel < kReelCount; ++reel) symbols[reel] = result[reel][kLines[line][reel]];
  return symbols;
}

}  // namespace

int CalcSymbolInReel(std::span<int> weights) {
  const int symbol = RandomMT::RandomNumberRangeWeight(weights);
  // The caller's own array is changed, which makes repeated calls draw without putting symbols
  // back.
  if (symbol >= 0) --weights[symbol];
  return symbol;
}

ReelResult DrawReelResult() {
  // Each reel works on a fresh copy of the weights. Within one reel a symbol of weight 1, such as
  // the wild, can therefore show up only once.
  auto weights = kSymbolWeights;
  ReelResult result{};
  for (const Row row : {Upper, Middle, Lower}) result[row] = CalcSymbolInReel(weights);
  return result;
}

// It ignores the weights and uses none of them up, so fillers have no bearing on what a reel can
// stop at.
int DrawFiller() { return RandomMT::RandomNumberRange(kWild + 1, qvDataRewardSlot::kLastSymbol); }

// With 0 as the wild, 0 0 3 0 5 becomes 3 3 3 3 5: the leading wilds take the 3 found ahead, and
// the later one takes its left neighbour.
LineSymbols ReplaceWilds(LineSymbols symbols) {
  const auto firstOther = std::ranges::find_if(symbols, [](int symbol) { return symbol != kWild; });
  int replacement = firstOther == symbols.end() ? qvDataRewardSlot::kLastSymbol : *firstOther;
  for (int& symbol : symbols) {
    if (symbol == kWild) symbol = replacement;
    replacement = symbol;
  }
  return symbols;
}

LineWin JudgeLine(const LineSymbols& symbols, const qvDataRewardSlotList& payouts) {
  LineWin win{.symbols = ReplaceWilds(symbols)};
  for (int position = 0; position < payouts.Size(); ++position) {
    const qvDataRewardSlot* row = payouts.RowAt(position);
    // Starting from 0 means that a row without a positive multiplier cannot win.
    const int toBeat = win.row ? win.row->RewardMultiplier : 0;
    if (row->RewardMultiplier <= toBeat || !Matches(*row, win.symbols)) continue;
    win.row = row;
    win.position = position;
  }
  return win;
}

Payout JudgeSpin(const SpinResult& result, Stake stake, const qvDataRewardSlotList& payouts) {
  Payout payout;
  for (int line = 0; line < stake.lineCount; ++line) {
    payout.lines[line] = JudgeLine(SymbolsOnLine(result, line), payouts);
    if (const qvDataRewardSlot* row = payout.lines[line].row) payout.multiplier += row->RewardMultiplier;
  }
  // Lines that pay 5 and 10 at a bet of 20 give 15 * 20 = 300 bones.
  payout.bones = payout.multiplier * stake.GetBetPerLine();
  return payout;
}

bool CanAfford(Stake stake) { return stake.IsCoveredBy(GetBalance(AssetType::Bone)); }

bool ChargeSpin(Stake stake) {
  if (!CanAfford(stake) || !TryPay(AssetType::Bone, stake.GetTotal())) return false;
  GameInfo().ProcessAchievement(AchievementType::SlotSpins, 1);
  return true;
}

void PayOut(const Payout& payout) { GrantCurrency(AssetType::Bone, payout.bones); }

}  // namespace SlotMachine
