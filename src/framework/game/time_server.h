#pragma once

#include "framework/core/ref_count.h"
#include "framework/core/singleton.h"

namespace Game {

/// Holds the length of the current frame as the game sees it. A derived server measures it; here time stands still.
class TimeServer : public Core::RefCount {
  PUMO_CLASS(TimeServer, Core::RefCount);
  PUMO_SINGLETON(TimeServer);

 public:
  virtual bool Open();
  virtual void Close();
  bool IsOpen() const { return m_open; }

  /// Runs first in every frame.
  virtual void OnFrame() {}

  /// Seconds.
  float GetFrameTime() const { return m_frameTime; }
  /// The game clock: the sum of all frame times.
  float GetTime() const { return static_cast<float>(m_time); }

 protected:
  /// Sets this frame's time and moves the game clock on by it.
  void Advance(float frameTime);

 private:
  bool m_open = false;
  float m_frameTime = 0;
  // A float would round every frame after some hours, and stand still after some days.
  double m_time = 0;
};

}  // namespace Game
