/*
 * Draws from one shared Mersenne Twister, which GetEngine seeds on first use and again after an
 * Init. Ranged draws, and weighted ones whose total fits an int, use the draw source instead while
 * one is set. RandomNumber and Shuffle build engines of their own, so the shared sequence does not
 * move.
 */
#include "action/data/random_mt.h"

#include <limits>
#include <mutex>
#include <optional>
#include <utility>

#include "action/data/random_draws.h"
#include "platform/host/clock.h"
#include "platform/host/entropy.h"

namespace {

RandomMT::DrawSource drawSource;
/// Renewed by `RandomMT::Init`, so that the next draw takes a new seed.
std::optional<std::once_flag> seeding{std::in_place};

// Two statements fix which draw becomes the high half; within one expression the order of the
// calls would be unspecified.
std::uint64_t Next64Bits() {
  const std::uint64_t high = RandomMT::GetEngine()();
  return high << 32 | RandomMT::GetEngine()();
}

}  // namespace

std::mt19937& RandomMT::GetEngine() {
  static std::mt19937 engine;
  // Threads that come first together must all get the engine seeded, and seeded once.
  std::call_once(*seeding, [] { engine.seed(Host::entropy()); });
  return engine;
}

void RandomMT::Init() { seeding.emplace(); }

int RandomMT::RandomNumberRange(int low, int high) {
  if (low >= high) return low;
  // Without std::ref the engine would be copied, and the shared one would not advance.
  return drawSource ? drawSource(low, high) : RandomDraws::InRange(low, high, std::ref(GetEngine()));
}

int RandomMT::RandomNumberRangeWeight(std::span<const int> weights) {
  const std::int64_t total = RandomDraws::TotalWeight(weights);
  if (total < 1) return -1;
  // A larger total does not fit RandomNumberRange, so it is drawn from 64 bits and bypasses the
  // draw source.
  const std::int64_t draw = total <= std::numeric_limits<int>::max()
                                ? RandomNumberRange(1, static_cast<int>(total))
                                : 1 + static_cast<std::int64_t>(RandomDraws::UpTo(total - 1, Next64Bits));
  return RandomDraws::IndexOfWeight(weights, draw);
}

int RandomMT::RandomNumber() {
  return static_cast<int>(std::mt19937(static_cast<std::uint32_t>(Host::wallClockSeconds()))());
}

void RandomMT::Shuffle(std::span<int> values) {
  std::mt19937 engine(Host::entropy());
  // Slot i takes a value from i to the end, itself included: of 4 values, the first step picks
  // among 4, the last among 2.
  for (size_t i = 0; i + 1 < values.size(); ++i) {
    std::swap(values[i], values[i + RandomDraws::UpTo(values.size() - 1 - i, std::ref(engine))]);
  }
}

RandomMT::DrawSource RandomMT::SetDrawSource(DrawSource source) { return std::exchange(drawSource, std::move(source)); }
