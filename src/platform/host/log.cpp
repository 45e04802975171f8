/*
 * Carries log lines from any thread, one at a time, to the installed sink or, without one, to
 * standard error. That second path weighs a line's banner and drops what ranks below a warning,
 * unless the environment asks for everything. File complaints go out as one string, which
 * FileComplaint::of can split again.
 */
#include "platform/host/log.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

#include "platform/host/environment.h"

namespace Host {
namespace {

constexpr std::string_view kPlatformTag = "platform";

struct Log {
  // Recursive, so that a sink may write to the log itself without locking up its own thread.
  std::recursive_mutex mutex;
  LogSink sink;
};

// Never destroyed, so that static destructors and late threads can still write.
Log& theLog() {
  static Log& log = *new Log;
  return log;
}

bool showsEveryLine() {
  const std::string setting = environmentSetting(kVerboseSetting);
  return !setting.empty() && setting != "0";
}

void writeToStandardError(LogPriority priority, std::string_view tag, std::string_view text) {
  if (severityOf(priority, text) < LogPriority::Warning && !showsEveryLine()) return;
  std::string line = "[" + std::string(tag) + "] " + std::string(text);
  if (line.back() != '\n') line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void writeLog(LogPriority priority, std::string_view tag, std::string_view text) {
  Log& log = theLog();
  const std::lock_guard lock(log.mutex);
  if (log.sink) {
    log.sink(priority, tag, text);
  } else {
    writeToStandardError(priority, tag, text);
  }
}

LogPriority severityOf(LogPriority priority, std::string_view text) {
  // A banner can only raise the priority: a warning banner on an Error line leaves it Error.
  if (text.starts_with(kErrorBanner)) return std::max(priority, LogPriority::Error);
  if (text.starts_with(kWarningBanner)) return std::max(priority, LogPriority::Warning);
  return priority;
}

void logError(std::string_view text) { writeLog(LogPriority::Error, kPlatformTag, text); }

void logFileError(std::string_view file, std::string_view problem, int line) {
  std::string text(file);
  if (line > 0) text += ":" + std::to_string(line);
  logError(text.append(": ").append(problem));
}

FileComplaint FileComplaint::of(std::string_view text) {
  const size_t colon = text.find(": ");
  if (colon == text.npos) return {{}, 0, text};
  FileComplaint read{text.substr(0, colon), 0, text.substr(colon + 2)};
  const size_t last = read.file.rfind(':');
  const std::string_view digits = last == read.file.npos ? std::string_view() : read.file.substr(last + 1);
  if (!digits.empty() && digits.find_first_not_of("0123456789") == digits.npos) {
    std::from_chars(digits.data(), digits.data() + digits.size(), read.line);
    read.file = read.file.substr(0, last);
  }
  return read;
}

LogSink setLogSink(LogSink sink) {
  Log& log = theLog();
  // Waits for a call that another thread is making, so that the old sink isn't swapped out while
  // it runs.
  const std::lock_guard lock(log.mutex);
  return std::exchange(log.sink, std::move(sink));
}

}  // namespace Host
