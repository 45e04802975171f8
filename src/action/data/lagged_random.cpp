/*
 * Keeps a ring of 55 words of 30 bits, seeded by init_mm; each number_mm call replaces one word,
 * and the ranged and weighted draws take their bits from there.
 */
#include "action/data/lagged_random.h"

#include <array>

#include "action/data/random_draws.h"
#include "platform/host/clock.h"

namespace {

constexpr int kLongLag = 55;
constexpr int kShortLag = 24;
constexpr std::uint32_t kWordMask = (1u << 30) - 1;
constexpr int kWeakLowBits = 6;

std::array<std::uint32_t, kLongLag> words{};
int oldest = 0;

}  // namespace

void init_mm() {
  oldest = 0;
  words[0] = static_cast<std::uint32_t>(Host::wallClockSeconds()) & kWordMask;
  // This 1 keeps the ring from being all zeros, which no sum could ever leave, even when the
  // clock's word is 0.
  words[1] = 1;
  for (int i = 2; i < kLongLag; ++i) words[i] = (words[i - 1] + words[i - 2]) & kWordMask;
}

int number_mm() {
  // The slot at oldest holds the word of 55 draws ago, and the slot 31 further on that of 24 draws
  // ago.
  const std::uint32_t word = (words[oldest] + words[(oldest + kLongLag - kShortLag) % kLongLag]) & kWordMask;
  words[oldest] = word;
  oldest = (oldest + 1) % kLongLag;
  return static_cast<int>(word >> kWeakLowBits);
}

int number_range(int from, int to) { return RandomDraws::InRange(from, to, number_mm); }

int number_range_weight(std::span<const int> weights) {
  const std::int64_t total = RandomDraws::TotalWeight(weights);
  const std::uint64_t offset = total > 1 ? RandomDraws::UpTo(total - 1, number_mm) : 0;
  return RandomDraws::IndexOfWeight(weights, 1 + static_cast<std::int64_t>(offset));
}
