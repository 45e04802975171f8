/*
 * Swaps in a log sink that stores each line under a mutex, and puts the previous sink back at the
 * end. Nested captures must therefore end in reverse order. Readers work on a copy of the lines,
 * so other threads can go on logging meanwhile.
 */
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host/log.h"

namespace Testing {

/// Collects what is logged while it lives, in place of printing it.
class LogCapture {
 public:
  struct Line {
    Host::LogPriority priority;
    std::string tag;
    std::string text;
  };

  LogCapture() {
    m_previous = Host::setLogSink([this](Host::LogPriority priority, std::string_view tag, std::string_view text) {
      const std::lock_guard lock(m_mutex);
      // The views are copied into strings, as they need not outlive the call.
      m_lines.push_back({priority, std::string(tag), std::string(text)});
    });
  }
  ~LogCapture() { Host::setLogSink(std::move(m_previous)); }

  std::vector<Line> lines() const {
    const std::lock_guard lock(m_mutex);
    return m_lines;
  }

  /// Everything logged, one entry a line.
  std::string text() const {
    std::string all;
    // Adds a line break only where the text lacks one.
    for (const Line& line : lines()) all += line.text.ends_with('\n') ? line.text : line.text + '\n';
    return all;
  }
  bool contains(std::string_view part) const { return text().find(part) != std::string::npos; }

  void clear() {
    const std::lock_guard lock(m_mutex);
    m_lines.clear();
  }

 private:
  mutable std::mutex m_mutex;
  std::vector<Line> m_lines;
  Host::LogSink m_previous;
};

}  // namespace Testing
