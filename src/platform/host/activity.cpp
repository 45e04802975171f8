/*
 * Holds the installed activity and the result handler, and passes posted results to that handler
 * through the main thread's queue.
 */
#include "platform/host/activity.h"

#include <utility>

#include "platform/host/main_thread.h"

namespace Host {
namespace {

std::unique_ptr<Activity> installed;
std::function<void(const ActivityResult&)> resultHandler;

}  // namespace

Activity& activity() {
  static Activity withoutMethods;
  return installed ? *installed : withoutMethods;
}

void setActivity(std::unique_ptr<Activity> activity) { installed = std::move(activity); }

void postActivityResult(ActivityResult result) {
  postToMainThread([result = std::move(result)] {
    // The handler is looked up when the task runs, so a result goes to the one set by then.
    if (resultHandler) resultHandler(result);
  });
}

void setActivityResultHandler(std::function<void(const ActivityResult&)> handler) {
  resultHandler = std::move(handler);
}

}  // namespace Host
