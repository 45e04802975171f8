#pragma once

#include <functional>
#include <utility>

namespace Engine {

/// Calls a function once a frame, after the game's own frame, from start() until stop() or its destruction.
/// One that is started while the scheduler runs gets its first call in the next frame.
class Ticker {
 public:
  explicit Ticker(std::function<void(float seconds)> tick) : m_tick(std::move(tick)) {}
  Ticker(const Ticker&) = delete;
  Ticker& operator=(const Ticker&) = delete;
  ~Ticker() { stop(); }

  void start();
  void stop();
  bool isStarted() const { return m_slot != kStopped; }

 private:
  friend void runScheduler(float seconds);
  static constexpr int kStopped = -1;

  std::function<void(float)> m_tick;
  int m_slot = kStopped;
};

/// Calls the started tickers in the order of their starting.
void runScheduler(float seconds);

}  // namespace Engine
