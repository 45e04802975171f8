#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "platform/host/log.h"

namespace Drive {

/// Listens to the game's log while it lives, and prints each error once, unless it is known to be harmless.
class LogWatch {
 public:
  explicit LogWatch(bool printsEverything);
  ~LogWatch();

  void ReportError(std::string_view text);
  bool HasErrors() const { return m_hasErrors; }
  /// While they are expected, errors are neither printed nor counted.
  void ExpectErrors(bool expected) { m_expectsErrors = expected; }

 private:
  Host::LogSink m_previousSink;
  std::mutex m_mutex;
  std::set<std::string> m_printed;
  std::atomic<bool> m_hasErrors = false;
  std::atomic<bool> m_expectsErrors = false;
};

}  // namespace Drive
