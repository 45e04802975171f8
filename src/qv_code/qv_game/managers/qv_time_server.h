#pragma once

#include "action/runtime/world/action_time_server.h"

/// The game's clock, which also counts down to the next potion. That count runs on game time and so falls behind the
/// calendar; the player record catches up when it is saved and when the game comes back to the foreground.
class qvTimeServer : public ActionTimeServer {
  PUMO_CLASS(qvTimeServer, ActionTimeServer);
  PUMO_SINGLETON(qvTimeServer);

 public:
  bool Open() override;
  void OnFrame() override;

 private:
  double m_secondsSincePotionTick = 0;
};

inline qvTimeServer& GameClock() { return *qvTimeServer::Instance(); }
