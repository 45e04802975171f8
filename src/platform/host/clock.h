#pragma once

#include <cstdint>

/// Time and the calendar. They follow the system's clocks until a run takes them over to make itself repeatable.
namespace Host {

struct Date {
  int year = 0;
  int month = 0;      ///< 1 to 12
  int day = 0;        ///< 1 to 31
  int dayOfYear = 0;  ///< 0 to 365
  int hour = 0;
  int minute = 0;
  int second = 0;
};

constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

/// Never runs backwards; only differences mean anything.
int64_t monotonicMicroseconds();
/// Seconds since the start of 1970.
int64_t wallClockSeconds();
/// The calendar at the player's place. A manual clock lives in UTC, so that it reads the same everywhere.
Date localDate();
Date localDateAt(int64_t wallSeconds);

// The manual clock stands still between calls of advanceClock.
constexpr int64_t kDefaultManualWallSeconds = 1'717'243'200;  // noon on 1 June 2024
void useManualClock(int64_t wallSeconds = kDefaultManualWallSeconds);
void useSystemClock();
void advanceClock(int64_t microseconds);
/// Moves the manual calendar alone, as a player who sets the date or comes back the next day.
void setWallClock(int64_t wallSeconds);

}  // namespace Host
