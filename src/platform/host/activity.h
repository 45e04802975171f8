#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Host {

/// The services around the game: sign-in, the cloud copy, advertisements, facts about the device.
///
/// Its methods are asked for by name ("PlatformSave", "getVersion"). This base class has none: it drops every request
/// and answers queries with false or nothing, as a derived class does for a name that it doesn't know.
class Activity {
 public:
  virtual ~Activity() = default;

  /// Returns at once; the outcome, if there is one, comes through postActivityResult.
  virtual void request(std::string_view /*method*/, int /*code*/ = 0, std::string_view /*text*/ = {}) {}
  virtual bool queryFlag(std::string_view /*method*/) { return false; }
  virtual std::string queryText(std::string_view /*method*/) { return {}; }
};

/// The installed activity, or one without methods.
Activity& activity();
void setActivity(std::unique_ptr<Activity> activity);

struct ActivityResult {
  int code = 0;
  int result = 0;
  std::string message;
  std::string payload;
};

/// Queues an answer, which reaches the game's handler on the main thread in the next frame.
void postActivityResult(ActivityResult result);
void setActivityResultHandler(std::function<void(const ActivityResult&)> handler);

}  // namespace Host
