#pragma once

#include <array>

#include "qv_code/qv_game/data/design_table.h"

/// A run of symbols that wins on a payline of the slot machine.
class qvDataRewardSlot : public Core::RefCount {
  PUMO_CLASS(qvDataRewardSlot, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  static constexpr int kReelCount = 5;
  static constexpr int kAnySymbol = -1;
  /// The symbols that pay run from 1 to this one. 0 is the wild symbol.
  static constexpr int kLastSymbol = 9;

  std::array<int, kReelCount> GetReels() const { return {Reel01, Reel02, Reel03, Reel04, Reel05}; }

  int Reel01 = kAnySymbol;
  int Reel02 = kAnySymbol;
  int Reel03 = kAnySymbol;
  int Reel04 = kAnySymbol;
  int Reel05 = kAnySymbol;
  int RewardMultiplier = 0;  ///< Times the stake. A row with 0 never wins.
};

/// The slot machine's payouts, keyed from 0 by symbol and then by the length of the run.
class qvDataRewardSlotList : public KeyedTable<int, qvDataRewardSlot> {
  PUMO_CLASS(qvDataRewardSlotList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_reward_slot.xml";
  static void DefineProperties(Property::PropertyData& table);

  /// The first symbol pays from two in a row, the others from three.
  static constexpr int ShortestRun(int symbol) { return symbol == 1 ? 2 : 3; }
  /// The key of the row for `length` of a symbol in a row.
  static constexpr int KeyOfRun(int symbol, int length) { return 3 * (symbol - 1) + length - 2; }
};
