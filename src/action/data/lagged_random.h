#pragma once

/// A small additive lagged Fibonacci generator, for draws that must not disturb the sequence of RandomMT.

#include <array>
#include <cstdint>
#include <span>

/// Seeds it from the clock. Until then it gives only zeros.
void init_mm();
/// The next 24 bits.
int number_mm();
/// From `from` to `to`, both included. An empty range gives `from`.
int number_range(int from, int to);
/// An index, each as likely as its weight; -1 when there is no weight at all.
int number_range_weight(std::span<const int> weights);

/// Scratch space for callers. The generator does not use it.
inline std::array<std::uint8_t, 1024> place_holder{};
inline void clear_array() { place_holder = {}; }
