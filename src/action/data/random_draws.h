#pragma once

/// The arithmetic that the random generators share.

#include <bit>
#include <cstdint>
#include <numeric>
#include <span>

namespace RandomDraws {

/// A number from 0 to `max` without bias: as few of `nextBits()` as cover the range, drawn again while they exceed it.
template <class NextBits>
std::uint64_t UpTo(std::uint64_t max, NextBits nextBits) {
  if (max == 0) return 0;
  const std::uint64_t mask = ~std::uint64_t{0} >> std::countl_zero(max);
  std::uint64_t draw = 0;
  do {
    draw = nextBits() & mask;
  } while (draw > max);
  return draw;
}

template <class NextBits>
int InRange(int low, int high, NextBits nextBits) {
  if (low >= high) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(UpTo(span, nextBits)));
}

inline std::int64_t TotalWeight(std::span<const int> weights) {
  return std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
}

/// The index of the weight that a draw from 1 to the total falls on, or -1.
inline int IndexOfWeight(std::span<const int> weights, std::int64_t draw) {
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] >= draw) return static_cast<int>(i);
    draw -= weights[i];
  }
  return -1;
}

}  // namespace RandomDraws
