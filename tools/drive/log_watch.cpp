#include "drive/log_watch.h"

#include <algorithm>
#include <cstdio>

namespace Drive {
namespace {

/// Parts of the errors that normal play logs.
constexpr std::string_view kHarmless[] = {
    // The tutorial shares the stage's layouts but cannot be paused or left, so their buttons stay unbound there.
    "qvSceneLayerTutorial: selector",
};

std::string Line(std::string_view text) { return std::string(text.substr(0, text.find_last_not_of(" \n") + 1)); }

void Print(std::string_view text) { std::fprintf(stderr, "%s\n", Line(text).c_str()); }

}  // namespace

LogWatch::LogWatch(bool printsEverything) {
  m_previousSink = Host::setLogSink([=, this](Host::LogPriority priority, std::string_view, std::string_view text) {
    if (Host::severityOf(priority, text) == Host::LogPriority::Error) return ReportError(text);
    if (printsEverything) Print(text);
  });
}

LogWatch::~LogWatch() { Host::setLogSink(std::move(m_previousSink)); }

void LogWatch::ReportError(std::string_view text) {
  if (m_expectsErrors) return;
  if (std::ranges::any_of(kHarmless, [text](std::string_view part) { return text.find(part) != text.npos; })) return;
  m_hasErrors = true;
  const std::lock_guard lock(m_mutex);
  if (m_printed.insert(Line(text)).second) Print(text);
}

}  // namespace Drive
