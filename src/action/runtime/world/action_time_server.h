#pragma once

#include <cstdint>

#include "framework/core/singleton.h"
#include "framework/game/time_server.h"

/// Turns real time into game time, with slow motion. A stall, such as a spell in the background, counts as one short
/// frame.
class ActionTimeServer : public Game::TimeServer {
  PUMO_CLASS(ActionTimeServer, Game::TimeServer);
  PUMO_SINGLETON(ActionTimeServer);

 public:
  /// Seconds.
  static constexpr float kMaxFrameTime = 0.1f;

  /// Ends any slow motion. The game clock runs on.
  bool Open() override;
  void OnFrame() override;

  /// Runs the game at `rate` times its speed for `duration` seconds of real time; with 0, until the next call.
  void SetDeltaRate(float rate, float duration);
  float GetDeltaRate() const { return m_rate; }

  /// The calendar: seconds since the start of 1970.
  static std::int64_t GetCurTimeSec();

 private:
  std::int64_t m_lastMicroseconds = 0;
  float m_rate = 1;
  float m_rateTimeLeft = 0;
};
