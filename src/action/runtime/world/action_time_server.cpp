/*
 * Measures the real time between frames on a monotonic clock, scales it by the current rate and
 * passes it on to Advance. Open must come before the first OnFrame, because it sets the moment
 * from which that frame is measured.
 */
#include "action/runtime/world/action_time_server.h"

#include <algorithm>

#include "platform/host/clock.h"

PUMO_REGISTER(ActionTimeServer);

bool ActionTimeServer::Open() {
  Super::Open();
  Advance(0);
  SetDeltaRate(1, 0);
  m_lastMicroseconds = Host::monotonicMicroseconds();
  return true;
}

void ActionTimeServer::OnFrame() {
  const std::int64_t now = Host::monotonicMicroseconds();
  const float elapsed = static_cast<float>(now - m_lastMicroseconds) / Host::kMicrosecondsPerSecond;
  m_lastMicroseconds = now;

  if (m_rateTimeLeft > 0) {
    // Counted in unscaled time: 2 seconds at rate 0.5 yield about 1 second of game time. The frame
    // in which the time runs out already uses rate 1.
    m_rateTimeLeft -= elapsed;
    if (m_rateTimeLeft <= 0) SetDeltaRate(1, 0);
  }
  // The cap comes after the scaling, so a stall of 5 seconds at rate 1 advances the game by 0.1.
  Advance(std::min(elapsed * m_rate, kMaxFrameTime));
}

void ActionTimeServer::SetDeltaRate(float rate, float duration) {
  m_rate = rate;
  m_rateTimeLeft = duration;
}

std::int64_t ActionTimeServer::GetCurTimeSec() { return Host::wallClockSeconds(); }
