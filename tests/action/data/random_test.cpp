/*
 * Checks both random generators: exact values where the seed is known, and counts over many draws
 * where the spread matters. The fixture replaces the host's clock and entropy with fixed ones, so
 * the tallies come out the same on each run, and gives the real ones back afterwards. The lagged
 * generator and the clock-seeded number take their seed from the clock, so their tests set it
 * first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <latch>
#include <limits>
#include <map>
#include <thread>
#include <vector>

#include "action/data/lagged_random.h"
#include "action/data/random_mt.h"
#include "action/support/scripted_draws.h"
#include "framework/util/array.h"
#include "platform/host/clock.h"
#include "platform/host/entropy.h"

namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::Key;
using testing::Lt;
using testing::Pair;

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

class Dice : public testing::Test {
 protected:
  Dice() {
    Host::useManualClock();
    Seed(1);
  }
  ~Dice() override {
    Host::useSystemClock();
    Host::useSystemEntropy();
  }

  static void Seed(uint32_t seed) {
    // The entropy must be set before Init, so that the engine is seeded from the new sequence.
    Host::seedEntropy(seed);
    RandomMT::Init();
  }

  /// How often each result comes in 6000 draws.
  template <class Draw>
  static auto Tally(Draw draw) {
    std::map<decltype(draw()), int> counts;
    for (int i = 0; i < 6000; ++i) ++counts[draw()];
    return counts;
  }
  // The bounds themselves are excluded. For an even split of 6000 draws the standard deviation is
  // about 39, so 150 leaves nearly four of them on either side.
  static auto About(int count) { return AllOf(Gt(count - 150), Lt(count + 150)); }
};

TEST_F(Dice, TheHostsSeedDecidesEveryDraw) {
  const auto play = [](uint32_t seed) {
    Seed(seed);
    std::vector<int> values(10);
    for (int& value : values) value = RandomMT::RandomNumberRange(0, 1000);
    RandomMT::Shuffle(values);
    return values;
  };
  EXPECT_EQ(play(7), play(7));
  EXPECT_NE(play(7), play(8));
}

TEST_F(Dice, ThreadsThatAskFirstTogetherGetTheEngineSeededOnce) {
  constexpr int kThreads = 8;
  Host::seedEntropy(3);
  // The first value after the seed builds the engine that the threads must see. The second must
  // still be next in line after each round, which shows that seeding took one value and no more.
  const std::mt19937 seeded(Host::entropy());
  const uint32_t unused = Host::entropy();
  for (int round = 0; round < 200; ++round) {
    Seed(3);
    std::latch start(kThreads);
    std::vector<std::mt19937> seen(kThreads);
    std::vector<std::thread> threads;
    for (std::mt19937& engine : seen) {
      threads.emplace_back([&] {
        // The latch releases the threads together, so that they compete for the first use. Each
        // then copies the engine into a slot of its own, which is read after the join.
        start.arrive_and_wait();
        engine = RandomMT::GetEngine();
      });
    }
    for (std::thread& thread : threads) thread.join();
    ASSERT_EQ(std::count(seen.begin(), seen.end(), seeded), kThreads) << "round " << round;
    ASSERT_EQ(Host::entropy(), unused) << "round " << round;
  }
}

TEST_F(Dice, ARangeIsEvenAndIncludesBothEnds) {
  EXPECT_THAT(Tally([] { return RandomMT::RandomNumberRange(-1, 1); }),
              ElementsAre(Pair(-1, About(2000)), Pair(0, About(2000)), Pair(1, About(2000))));
  // The full range has 2^32 values, more than an int can count, so a width computed as int would
  // overflow.
  EXPECT_THAT(Tally([] { return RandomMT::RandomNumberRange(kMin, kMax) < 0; }),
              ElementsAre(Pair(false, About(3000)), Pair(true, About(3000))));
  EXPECT_EQ(RandomMT::RandomNumberRange(5, 5), 5);
  // With the bounds the wrong way round, the first one comes back.
  EXPECT_EQ(RandomMT::RandomNumberRange(5, 2), 5);
}

TEST_F(Dice, WeightsShareTheDrawsOut) {
  {
    const Util::Array<int> weights{0, 3, 1};
    // Draws run from 1 to the total of 4. The running sums are 0, 3 and 4, so draws 1 and 3 fall
    // to index 1 and draw 4 to index 2, while the zero weight gets none.
    const Testing::ScriptedDraws draws{1, 3, 4};
    for (const int index : {1, 1, 2}) EXPECT_EQ(RandomMT::RandomNumberRangeWeight(weights), index);
  }
  EXPECT_EQ(RandomMT::RandomNumberRangeWeight({}), -1);
  EXPECT_EQ(RandomMT::RandomNumberRangeWeight(std::array{0, 0}), -1);
  EXPECT_THAT(Tally([] {
                // The three weights add up to more than an int holds, so the total needs a wider
                // type.
                return RandomMT::RandomNumberRangeWeight(std::array{kMax, kMax, kMax});
              }),
              ElementsAre(Pair(0, About(2000)), Pair(1, About(2000)), Pair(2, About(2000))));
}

TEST_F(Dice, AShuffleGivesEveryOrderEquallyOften) {
  const auto orders = Tally([] {
    std::array values{1, 2, 3};
    RandomMT::Shuffle(values);
    return values;
  });
  EXPECT_EQ(orders.size(), 6u);
  EXPECT_THAT(orders, Each(Pair(testing::_, About(1000))));
}

TEST_F(Dice, TheClockSeededNumberLastsASecond) {
  Host::setWallClock(5489);  // The Mersenne Twister's default seed, whose first number is well known.
  // The number is above the largest int and is therefore compared as unsigned. Within the same
  // second the same number comes back.
  EXPECT_EQ(static_cast<uint32_t>(RandomMT::RandomNumber()), 3499211612u);
  EXPECT_EQ(static_cast<uint32_t>(RandomMT::RandomNumber()), 3499211612u);
  Host::advanceClock(Host::kMicrosecondsPerSecond);
  EXPECT_NE(static_cast<uint32_t>(RandomMT::RandomNumber()), 3499211612u);
}

TEST_F(Dice, TheLaggedGeneratorStepsOnlyWhenThereIsAChoice) {
  Host::setWallClock(0);  // Seeds it with the Fibonacci numbers.
  init_mm();
  EXPECT_EQ(number_range(3, 3), 3);
  EXPECT_EQ(number_range(5, 2), 5);
  // The seeds at places 0 and 31 are added and the low six bits dropped; the next step uses places
  // 1 and 32. That the first sum still starts at place 0 shows that the two ranges above took no
  // step.
  EXPECT_EQ(number_mm(), (0 + 1346269) >> 6);
  EXPECT_EQ(number_mm(), (1 + 2178309) >> 6);
  // Index 0 has no weight and must not appear at all.
  EXPECT_THAT(Tally([] { return number_range_weight(std::array{0, 3, 2}); }), ElementsAre(Key(1), Key(2)));
  EXPECT_EQ(number_range_weight({}), -1);
}

}  // namespace
