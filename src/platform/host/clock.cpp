/*
 * Tells the time from the system's clocks or from two counters moved by hand, as isManual decides.
 * advanceClock moves both counters together, while setWallClock changes the calendar's alone and
 * leaves measured intervals untouched.
 */
#include "platform/host/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace Host {
namespace {

std::atomic<bool> isManual = false;
std::atomic<int64_t> manualMonotonic = 0;
// Kept finer than the seconds it is read in, so that small steps add up: four of 250,000 make one
// second.
std::atomic<int64_t> manualWall = 0;  // microseconds

}  // namespace

int64_t monotonicMicroseconds() {
  if (isManual) return manualMonotonic;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

int64_t wallClockSeconds() { return isManual ? manualWall / kMicrosecondsPerSecond : std::time(nullptr); }

Date localDate() { return localDateAt(wallClockSeconds()); }

Date localDateAt(int64_t wallSeconds) {
  const std::time_t time = wallSeconds;
  std::tm parts{};
  if (isManual) {
    gmtime_r(&time, &parts);
  } else {
    localtime_r(&time, &parts);
  }
  constexpr int kFirstYear = 1900;
  // tm counts years from 1900 and months from 0, so June 2024 arrives as 124 and 5.
  return {parts.tm_year + kFirstYear,
          parts.tm_mon + 1,
          parts.tm_mday,
          parts.tm_yday,
          parts.tm_hour,
          parts.tm_min,
          parts.tm_sec};
}

void useManualClock(int64_t wallSeconds) {
  manualMonotonic = 0;
  setWallClock(wallSeconds);
  // Set last, so that a switch from the system's clocks finds both counters ready.
  isManual = true;
}

void useSystemClock() { isManual = false; }

void advanceClock(int64_t microseconds) {
  manualMonotonic += microseconds;
  manualWall += microseconds;
}

void setWallClock(int64_t wallSeconds) { manualWall = wallSeconds * kMicrosecondsPerSecond; }

}  // namespace Host
