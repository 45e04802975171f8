/*
 * Counts frames until the potion countdown changes, to check its pace, its refills and its saving.
 */
#include "qv_code/support/game_fixture.h"

namespace {

class PotionClock : public Testing::GameTest {
 protected:
  PotionClock() { LaunchAsNewPlayer(); }

  int FramesToNextTick(int64_t frameMicroseconds) {
    int frames = 0;
    // The cap of 100 frames ends the loop if the countdown has stopped.
    for (const int before = PlayerRecord().PotionRemainSec; PlayerRecord().PotionRemainSec == before && frames < 100;) {
      host->stepOnce(frameMicroseconds);
      ++frames;
    }
    return frames;
  }
};

TEST_F(PotionClock, TicksOnGameTimeAndDropsWhatIsOver) {
  PlayerRecord().UsePotion(1);
  FramesToNextTick(90'000);
  EXPECT_EQ(PlayerRecord().PotionTimeText, "14:59");
  // Twelve frames of 90 ms are the first to reach a second, at 1.08. Carrying the extra 0.08 over
  // would bring the next tick after 11.
  EXPECT_EQ(FramesToNextTick(90'000), 12);
  EXPECT_EQ(FramesToNextTick(90'000), 12);
  EXPECT_NEAR(FramesToNextTick(400'000), 10, 1) << "a stall counts as a tenth of a second";
  GameClock().SetDeltaRate(0.5f, 0);
  // At half rate a frame counts 45 ms, and 23 of them are the first to pass one second.
  EXPECT_EQ(FramesToNextTick(90'000), 23);
}

TEST_F(PotionClock, GivesAndSavesAPotionEachPeriodUntilTheStockIsFull) {
  PlayerRecord().UsePotion(2);
  PlayerRecord().PotionRemainSec = 1;
  FramesToNextTick(90'000);
  EXPECT_EQ(PlayerRecord().TotalPotion, 4);
  EXPECT_EQ(PlayerRecord().PotionTimeText, "15:00");
  EXPECT_EQ(PlayerRecord().PotionChargeStartTime, Host::wallClockSeconds());

  PlayerRecord().PotionRemainSec = 1;
  // One more potion fills the stock of five, and the countdown then rests at 0. The relaunch shows
  // that the gift was saved without a call from here.
  StepSeconds(5);
  EXPECT_EQ(PlayerRecord().PotionRemainSec, 0);
  EXPECT_EQ(PlayerRecord().PotionTimeText, "00:00");
  Launch();
  Account().Login();
  EXPECT_EQ(PlayerRecord().TotalPotion, 5);
}

}  // namespace
