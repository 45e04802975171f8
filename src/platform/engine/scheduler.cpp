#include "platform/engine/scheduler.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

// A stopped ticker leaves a null behind, so that the list keeps its shape while it is being run.
std::vector<Ticker*>& tickers() {
  static auto& instance = *new std::vector<Ticker*>;
  return instance;
}

}  // namespace

void Ticker::start() {
  if (isStarted()) return;
  m_slot = static_cast<int>(tickers().size());
  tickers().push_back(this);
}

void Ticker::stop() {
  if (isStarted()) tickers()[std::exchange(m_slot, kStopped)] = nullptr;
}

void runScheduler(float seconds) {
  std::vector<Ticker*>& all = tickers();
  for (size_t slot = 0, count = all.size(); slot < count; ++slot) {
    if (all[slot]) all[slot]->m_tick(seconds);
  }
  std::erase(all, nullptr);
  for (size_t slot = 0; slot < all.size(); ++slot) all[slot]->m_slot = static_cast<int>(slot);
}

}  // namespace Engine
