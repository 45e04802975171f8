#include "platform/host/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Host {
namespace {

using Calls = std::vector<std::function<void()>>;

struct Queue {
  std::mutex mutex;
  Calls calls;
};

// Never destroyed, so that posting stays safe while the process ends.
Queue& queue() {
  static Queue& instance = *new Queue;
  return instance;
}

Calls takeCalls() {
  const std::lock_guard lock(queue().mutex);
  return std::exchange(queue().calls, {});
}

}  // namespace

void postToMainThread(std::function<void()> call) {
  const std::lock_guard lock(queue().mutex);
  queue().calls.push_back(std::move(call));
}

void runPostedCalls() {
  for (const auto& call : takeCalls()) call();
}

void discardPostedCalls() { takeCalls(); }

}  // namespace Host
