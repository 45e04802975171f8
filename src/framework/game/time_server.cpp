#include "framework/game/time_server.h"

namespace Game {

PUMO_REGISTER(TimeServer);

bool TimeServer::Open() {
  m_open = true;
  return true;
}

void TimeServer::Close() { m_open = false; }

void TimeServer::Advance(float frameTime) {
  m_frameTime = frameTime;
  m_time += frameTime;
}

}  // namespace Game
