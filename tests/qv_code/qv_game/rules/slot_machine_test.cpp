/*
 * Checks the slot machine from the single line up to the player's balance. JudgeLine finds the row
 * that pays for five symbols, JudgeSpin adds up the lines played and multiplies by the bet, and
 * ChargeSpin and PayOut move the bones. The payout tests use the packed table and look multipliers
 * up by symbol and run, so they hold when its numbers are tuned, within the limits of the payback
 * test. Drawing a reel is tested with scripted draws and needs no game.
 */
#include "qv_code/qv_game/rules/slot_machine.h"

#include <numeric>

#include "action/support/scripted_draws.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/support/game_fixture.h"

namespace {

using namespace SlotMachine;

class SlotPayouts : public Testing::GameTest {
 protected:
  void SetUp() override {
    UsePackedAssets();
    Launch();
  }
  static const qvDataRewardSlotList& Payouts() { return DesignTable<qvDataRewardSlotList>(); }
  static int Multiplier(int symbol, int run) {
    return Payouts().Find(qvDataRewardSlotList::KeyOfRun(symbol, run))->RewardMultiplier;
  }
  /// From the rows as the player sees them.
  static SpinResult Reels(LineSymbols upper, LineSymbols middle, LineSymbols lower) {
    SpinResult result{};
    for (int reel = 0; reel < kReelCount; ++reel) result[reel] = {lower[reel], middle[reel], upper[reel]};
    return result;
  }
};

TEST_F(SlotPayouts, ALinePaysForItsRunFromTheLeft) {
  const struct {
    LineSymbols shown;
    int multiplier;
  } kCases[] = {
      {{1, 1, 2, 1, 1}, Multiplier(1, 2)},
      {{1, 1, 1, 1, 1}, Multiplier(1, 5)},
      {{2, 2, 3, 2, 2}, 0},
      {{2, 2, 2, 3, 3}, Multiplier(2, 3)},
      {{3, 7, 7, 7, 7}, 0},
      {{0, 3, 3, 0, 2}, Multiplier(3, 4)},
      {{0, 0, 0, 0, 1}, Multiplier(1, 5)},
      {{4, 0, 0, 0, 0}, Multiplier(4, 5)},
      {{8, 0, 9, 9, 9}, 0},
      {{0, 0, 0, 0, 0}, Multiplier(9, 5)},
  };
  for (const auto& [shown, multiplier] : kCases) {
    const LineWin win = JudgeLine(shown, Payouts());
    EXPECT_EQ(win.row ? win.row->RewardMultiplier : 0, multiplier) << testing::PrintToString(shown);
  }
}

TEST_F(SlotPayouts, ASpinPaysTheLinesThatWerePlayedTimesTheBetOfOne) {
  // Two moles begin the second line and the sixth. Four rhinos lie on the fifth, which peaks in the middle.
  const SpinResult result = Reels({1, 1, 3, 4, 5}, {6, 3, 7, 3, 8}, {3, 2, 4, 5, 9});
  EXPECT_EQ(JudgeSpin(result, {.betIndex = 1, .lineCount = 1}, Payouts()).bones, 0);
  // The bet with index 1 is 20 bones a line. Four lines include the second but neither the fifth
  // nor the sixth, so one pair pays.
  EXPECT_EQ(JudgeSpin(result, {.betIndex = 1, .lineCount = 4}, Payouts()).bones, 20 * Multiplier(1, 2));

  const Payout all = JudgeSpin(result, {.betIndex = 3, .lineCount = 9}, Payouts());
  // The bet with index 3 is 50. The fifth line reads lower 3, middle 3, upper 3, middle 3, lower
  // 9, which makes the run of four.
  EXPECT_EQ(all.bones, 50 * (2 * Multiplier(1, 2) + Multiplier(3, 4)));
  for (int line = 0; line < kLineCount; ++line)
    EXPECT_EQ(all.lines[line].row != nullptr, line == 1 || line == 4 || line == 5);
}

TEST_F(SlotPayouts, TheMachinePaysBackALittleLessThanItTakes) {
  // Every cell has the odds of the weights, and the reels are independent, so one line's odds are exact for all.
  const double totalWeight = std::accumulate(kSymbolWeights.begin(), kSymbolWeights.end(), 0);
  double payback = 0;
  // Each number from 0 to 99999 spells one line in its five digits, which covers every line once
  // as long as there are ten symbols and five reels. Another count needs another limit.
  for (int digits = 0; digits < 100'000; ++digits) {
    LineSymbols symbols{};
    double odds = 1;
    for (int rest = digits; int& symbol : symbols) {
      // Takes the last digit and shortens the rest: 123 becomes the symbols 3, 2, 1, 0, 0.
      symbol = std::exchange(rest, rest / kSymbolCount) % kSymbolCount;
      odds *= kSymbolWeights[symbol] / totalWeight;
    }
    // Sums what a line returns on average for each bone bet on it. A line without a paying row
    // adds nothing.
    if (const qvDataRewardSlot* row = JudgeLine(symbols, Payouts()).row) payback += odds * row->RewardMultiplier;
  }
  RecordProperty("payback", std::to_string(payback));
  // The bounds guard the weights and the multipliers together, so a change to either table can
  // break them.
  EXPECT_GT(payback, 0.95);
  EXPECT_LT(payback, 0.99);
}

TEST_F(SlotPayouts, TheGreatestMultiplierWinsAndOfEqualsTheFirst) {
  const auto row = [](int key, int firstReel, int multiplier) {
    return Util::String::StaticFormat(
               R"(<List key="%d"><qvDataRewardSlot><Reel01 value="%d"/><RewardMultiplier value="%d"/></qvDataRewardSlot></List>)",
               key, firstReel, multiplier)
        .Str();
  };
  const auto table =
      Parse<qvDataRewardSlotList>(row(3, 1, 5) + row(5, 1, 20) + row(7, 1, 20) + row(8, 1, 8) + row(9, 2, 0));
  EXPECT_EQ(JudgeLine({1, 2, 3, 4, 5}, *table).position, 1);
  EXPECT_EQ(JudgeLine({2, 2, 3, 4, 5}, *table).row, nullptr);
}

class SlotBones : public Testing::GameTest {
 protected:
  void SetUp() override {
    UsePackedAssets();
    LaunchAsNewPlayer();
  }
  static int ProgressOf(AchievementType kind) { return PlayerRecord().Achievements->Find(kind)->ProgressData; }
};

TEST_F(SlotBones, ASpinIsPaidForBelowTheBalanceAndCounted) {
  const struct {
    int bones;
    Stake stake;
    bool isCharged;
  } kCases[] = {
      {90, {.betIndex = 0, .lineCount = 9}, false},
      {91, {.betIndex = 0, .lineCount = 9}, true},
      {50, {.betIndex = 3, .lineCount = 1}, false},
      {1000, {.betIndex = 3, .lineCount = 9}, true},
      {0, {}, false},
  };
  for (const auto& [bones, stake, isCharged] : kCases) {
    PlayerRecord().Bone = bones;
    const int spins = ProgressOf(AchievementType::SlotSpins);
    EXPECT_EQ(CanAfford(stake), isCharged) << bones;
    EXPECT_EQ(ChargeSpin(stake), isCharged) << bones;
    EXPECT_EQ(PlayerRecord().Bone, isCharged ? bones - stake.GetTotal() : bones);
    EXPECT_EQ(ProgressOf(AchievementType::SlotSpins), spins + (isCharged ? 1 : 0));
  }
}

TEST_F(SlotBones, AWinIsPaidInFullAndCountsAsBonesGained) {
  PlayerRecord().Bone = 1;
  const int gained = ProgressOf(AchievementType::BonesGained);
  // The 300 bones already contain the multiplier, so they are added as they are. An empty payout
  // adds nothing.
  PayOut({.multiplier = 15, .bones = 300});
  PayOut({});
  EXPECT_EQ(PlayerRecord().Bone, 301);
  EXPECT_EQ(ProgressOf(AchievementType::BonesGained), gained + 300);
}

TEST(SlotReels, AReelIsDrawnFromTheTopDownAndUsesUpItsSymbols) {
  {
    const Testing::ScriptedDraws lowest({}, Testing::ScriptedDraws::kLowest);
    // The result lists the lowest cell first, so the wild at its end was drawn first. Once it is
    // used up, the lowest draw falls on symbol 1.
    EXPECT_EQ(DrawReelResult(), (ReelResult{1, 1, kWild}));
    // The filler leaves out the wild even on the lowest draw, which gave one above.
    EXPECT_NE(DrawFiller(), kWild);
  }
  // The bag loses a symbol with each draw, so the highest possible draws are 20, 19 and 18. They
  // take 9, then 8, then 7, from the top down.
  const Testing::ScriptedDraws highest({20, 19, 18});
  EXPECT_EQ(DrawReelResult(), (ReelResult{7, 8, 9}));
}

}  // namespace
