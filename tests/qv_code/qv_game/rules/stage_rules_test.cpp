/*
 * Checks rules that work on plain values, without a launched game or its tables. One part turns a
 * clear into stars, bonus bones, open challenges and drops. The other lays out the waves of a
 * defence stage: PlanWaves takes the times and sides from the timetable, then deals the attackers
 * of each row over the waves in its range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "qv_code/qv_game/data/world_table.h"
#include "qv_code/qv_game/rules/stage_rewards.h"
#include "qv_code/qv_game/rules/wave_plan.h"

namespace {

TEST(StageRewards, AThresholdHasToBeBeatenNotMet) {
  qvDataStage stage;
  EXPECT_EQ(StarsForClearTime(stage, 1), 1) << "without thresholds";
  EXPECT_EQ(ClearBonusBones(stage, 1), 0);

  stage.ClearTimeRank = {60, 120};
  stage.ClearBonusBone = {30, 20, 10};
  // Exactly 60 seconds is already too slow for three stars, and 120 for two. The bonus list starts
  // with the best result, so three stars take its first entry, 30.
  for (const auto& [seconds, stars] : {std::pair{59.9f, 3}, {60, 2}, {119.9f, 2}, {120, 1}}) {
    EXPECT_EQ(StarsForClearTime(stage, seconds), stars) << seconds;
    EXPECT_EQ(ClearBonusBones(stage, stars), 10 * stars);
  }
}

TEST(StageRewards, AChallengeOpensTheNextAndTheLastStaysOpen) {
  using enum ChallengeState;
  Util::Array<ChallengeState> list{Open, Locked, Locked};
  // Clearing entry 0 opens entry 1, without which the next call would find it locked.
  EXPECT_EQ(ClearChallenge(list, 0), ChallengeProgress::FirstClear);
  EXPECT_EQ(ClearChallenge(list, 1), ChallengeProgress::FirstClear);
  EXPECT_EQ(ClearChallenge(list, 0), ChallengeProgress::Repeated);
  // Entry 2 is open but has nothing after it, so it stays open and reports no progress. Key 3 lies
  // just past the end.
  for (const int key : {2, 3, kNoKey}) EXPECT_EQ(ClearChallenge(list, key), ChallengeProgress::None);
  EXPECT_EQ(list, (Util::Array<ChallengeState>{Cleared, Cleared, Open}));
}

TEST(StageRewards, BonesDropByDigitsAndClocksByZone) {
  const auto counts = [](int amount) {
    const auto drops = BoneDrops(amount);
    return std::vector{drops[0].count, drops[1].count, drops[2].count};
  };
  // The counts are for ones, tens and hundreds. The last is not held to one digit: 1240 gives 12
  // hundreds.
  EXPECT_EQ(counts(123), (std::vector{3, 2, 1}));
  EXPECT_EQ(counts(1240), (std::vector{0, 4, 12}));
  // Zone 0 drops 3 clocks and zone 6 drops 6.
  EXPECT_EQ(ClockDrop(0).count, 3);
  EXPECT_EQ(ClockDrop(6).count, 6);
}

// Plans five waves, 20 apart, for a single row of attackers. The plan's keys are the times 0, 20,
// 40, 60 and 80, and a wave number in the row counts from 1.
WavePlan Plan(const char* pattern, int count, int startWave, int endWave) {
  qvDataDefenceStage timetable;
  timetable.play_wave = 5;
  timetable.spawn_interval = 20;
  timetable.spawn_pattern = pattern;
  const auto row = qvDataDefence::Create();
  row->SpawnCount = count;
  row->StartWave = startWave;
  row->EndWave = endWave;
  return PlanWaves(timetable, {{7, row}});
}

TEST(WavePlan, WavesComeAtTheirIntervalFromTheSidesOfThePattern) {
  std::set<std::string> drawnSides;
  // The pattern starts over after its third entry, so "?" falls on the waves at 20 and 80. Forty
  // plans give it 80 draws, enough to expect both L and R.
  for (int attempt = 0; attempt < 40; ++attempt) {
    const WavePlan plan = Plan("L,?,top", 0, -1, -1);
    ASSERT_EQ(plan.Size(), 5);
    EXPECT_EQ(plan[0].tag, "L");
    EXPECT_EQ(plan[40].tag, "top");
    EXPECT_EQ(plan[60].tag, "L");
    drawnSides.insert({plan[20].tag.Str(), plan[80].tag.Str()});
  }
  EXPECT_EQ(drawnSides, (std::set<std::string>{"L", "R"}));
  // A pattern that names no side yields no waves, even with attackers to place.
  EXPECT_TRUE(Plan(",", 5, -1, -1).IsEmpty());
}

TEST(WavePlan, ARowIsDealtEvenlyOverItsRange) {
  struct Case {
    int count, startWave, endWave;
    int first, last;  // The waves that it may use, from 0.
    int total;
  };
  // Waves 2 to 4 share 7 attackers, so each gets 2 or 3. A start of -1 means all waves, whatever
  // the end says; an end of -1 or beyond 5 means the last wave; a start of 0 counts as 1. A start
  // after the last wave or after the end places nobody, nor does a negative count.
  for (const Case& row : {Case{7, 2, 4, 1, 3, 7},
                          {10, -1, 3, 0, 4, 10},
                          {2, 3, -1, 2, 4, 2},
                          {4, 4, 9, 3, 4, 4},
                          {4, 0, 2, 0, 1, 4},
                          {4, 6, -1, 0, 4, 0},
                          {4, 4, 2, 0, 4, 0},
                          {-4, -1, -1, 0, 4, 0}}) {
    SCOPED_TRACE(testing::Message() << "waves " << row.startWave << " to " << row.endWave);
    const WavePlan plan = Plan("L", row.count, row.startWave, row.endWave);
    EXPECT_EQ(CountAttackers(plan), row.total);
    const int share = row.total / (row.last - row.first + 1);
    for (int wave = 0; wave < plan.Size(); ++wave) {
      // Goes by position here, where the test above looks waves up by time.
      const int size = plan.ValueAtIndex(wave).characters.Size();
      const bool isInRange = wave >= row.first && wave <= row.last;
      EXPECT_TRUE(isInRange ? size == share || size == share + 1 : size == 0) << wave << " has " << size;
    }
  }
}

}  // namespace
