#pragma once

#include <functional>
#include <string_view>

/// The one place where diagnostic text leaves the process. Any thread may write to it.
namespace Host {

enum class LogPriority { Debug = 3, Info = 4, Warning = 5, Error = 6 };

/// The game's console writes every line at debug priority, and starts its errors and warnings with these.
inline constexpr std::string_view kErrorBanner = "*** ERROR ***";
inline constexpr std::string_view kWarningBanner = "### WARNING ###";

/// The priority that a line has for whoever reads it: that of its banner, if it starts with one.
LogPriority severityOf(LogPriority priority, std::string_view text);

/// Standard error shows only errors and warnings, unless this environment variable is set to anything but 0: then it
/// shows every line. A sink always gets every line.
inline constexpr const char* kVerboseSetting = "PUMO_VERBOSE";

/// Writes finished text, which is never taken as a format and need not end in a line feed.
void writeLog(LogPriority priority, std::string_view tag, std::string_view text);

/// The platform layer's own complaints: "file: problem", or "file:line: problem" when the line is known.
void logError(std::string_view text);
void logFileError(std::string_view file, std::string_view problem, int line = 0);
/// A line as logFileError writes it, read back: the file, the line (0 when none is given) and the problem. A line of
/// another form is all problem, with no file.
struct FileComplaint {
  std::string_view file;
  int line = 0;
  std::string_view problem;

  static FileComplaint of(std::string_view text);
};

/// Sends the log somewhere else than to standard error, which an empty sink restores. Returns the previous sink.
/// Calls to a sink never overlap.
using LogSink = std::function<void(LogPriority priority, std::string_view tag, std::string_view text)>;
LogSink setLogSink(LogSink sink);

}  // namespace Host
