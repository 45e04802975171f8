#pragma once

#include <array>
#include <span>

#include "qv_code/qv_game/data/reward_slot_table.h"

/// The rules of the slot machine: five reels of three rows, and nine lines that pay for runs from the left.
namespace SlotMachine {

inline constexpr int kReelCount = qvDataRewardSlot::kReelCount;
inline constexpr int kRowCount = 3;
inline constexpr int kLineCount = 9;

/// It stands for any other symbol.
inline constexpr int kWild = 0;
inline constexpr int kSymbolCount = qvDataRewardSlot::kLastSymbol + 1;
/// How many of each symbol a reel draws its result from.
inline constexpr std::array<int, kSymbolCount> kSymbolWeights{1, 4, 3, 2, 2, 2, 2, 2, 1, 1};

/// In bones for each line.
inline constexpr std::array kBets{10, 20, 30, 50};
/// A spin whose multipliers add up to this is celebrated.
inline constexpr int kBigWinMultiplier = 50;

enum Row { Lower, Middle, Upper };
/// The row in which each line crosses each reel.
inline constexpr std::array<std::array<Row, kReelCount>, kLineCount> kLines{{
    {Middle, Middle, Middle, Middle, Middle},
    {Upper, Upper, Upper, Upper, Upper},
    {Lower, Lower, Lower, Lower, Lower},
    {Upper, Middle, Lower, Middle, Upper},
    {Lower, Middle, Upper, Middle, Lower},
    {Upper, Upper, Middle, Lower, Lower},
    {Lower, Lower, Middle, Upper, Upper},
    {Middle, Upper, Middle, Lower, Middle},
    {Middle, Lower, Middle, Upper, Middle},
}};

/// The symbols at which one reel stops, by `Row`.
using ReelResult = std::array<int, kRowCount>;
using SpinResult = std::array<ReelResult, kReelCount>;
/// The symbols along one line.
using LineSymbols = std::array<int, kReelCount>;

/// What the player has put on a spin.
struct Stake {
  int GetBetPerLine() const { return kBets[betIndex]; }
  int GetTotal() const { return GetBetPerLine() * lineCount; }
  /// The machine never takes the last bone.
  bool IsCoveredBy(int bones) const { return GetTotal() < bones; }

  // After the highest comes the lowest again.
  void NextBet() { betIndex = (betIndex + 1) % static_cast<int>(kBets.size()); }
  void NextLineCount() { lineCount = lineCount % kLineCount + 1; }

  int betIndex = 0;
  int lineCount = 1;
};

/// What one line pays.
struct LineWin {
  const qvDataRewardSlot* row = nullptr;  ///< Null when it pays nothing.
  int position = kNoKey;                  ///< The row's, in key order.
  LineSymbols symbols{};                  ///< With the wilds replaced.
};

/// What a spin pays.
struct Payout {
  bool IsBigWin() const { return multiplier >= kBigWinMultiplier; }

  std::array<LineWin, kLineCount> lines{};
  int multiplier = 0;  ///< Of all lines together.
  int bones = 0;
};

// The dice.
/// Draws a symbol by its weight, and lowers that weight by one. -1 when no weight is left.
int CalcSymbolInReel(std::span<int> weights);
ReelResult DrawReelResult();
/// A symbol that only flies by. It is never the wild one.
int DrawFiller();

// The payout.
/// A wild is the symbol to its left; leading wilds are the first other symbol, and five of them are the best symbol.
LineSymbols ReplaceWilds(LineSymbols symbols);
/// Of the matching rows the one with the greatest multiplier wins, and of equals the first.
LineWin JudgeLine(const LineSymbols& symbols, const qvDataRewardSlotList& payouts);
Payout JudgeSpin(const SpinResult& result, Stake stake, const qvDataRewardSlotList& payouts);

// The player's bones. The caller saves the record afterwards.
bool CanAfford(Stake stake);
/// Takes the stake and counts the spin. False, and nothing is taken or counted, when the bones do not cover it.
[[nodiscard]] bool ChargeSpin(Stake stake);
/// Pays the bones that the spin won.
void PayOut(const Payout& payout);

}  // namespace SlotMachine
