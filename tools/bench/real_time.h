#pragma once

#include <chrono>

namespace Bench {

inline constexpr double kMillisecondsPerSecond = 1000;

/// Real time in seconds, on a clock that all processes share. The game's own clock is a manual one here.
inline double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace Bench
