/*
 * Plays the named timelines of a layout, one at a time. attach hangs a Clock under the root, and
 * its updates drive advance, which moves the tracks and fires the calls through playTo, then loops
 * or completes. A handler may itself run or stop a timeline, so stop raises m_runNumber and a step
 * under way gives up when that has changed.
 */
#include "platform/layout/timeline_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/host/log.h"

namespace Engine {

/// A child of the root, through which the timelines advance while the root is on stage and end when it dies.
class TimelineManager::Clock : public Node {
 public:
  explicit Clock(TimelineManager* manager) : m_manager(manager) {
    setVisible(false);
    scheduleUpdate();
  }
  // m_manager is released only after this body, so the manager is still alive while it detaches.
  ~Clock() override { m_manager->detach(); }

  void update(float seconds) override { m_manager->advance(seconds); }

 private:
  RefPtr<TimelineManager> m_manager;
};

void TimelineManager::attach(Node& root, TimelinesByName timelines) {
  if (timelines.empty()) return;
  m_root = &root;
  m_timelines = std::move(timelines);
  for (auto& [name, timeline] : m_timelines) {
    // playTo walks the calls in order of time. A stable sort keeps calls of equal time in their
    // given order.
    std::stable_sort(timeline.calls.begin(), timeline.calls.end(), [](auto& a, auto& b) { return a.time < b.time; });
  }
  // Not autoreleased, so that it cannot outlive the root.
  root.addChild(RefPtr<Clock>::adopt(new Clock(this)));
}

void TimelineManager::detach() {
  stop();
  m_root = nullptr;
  m_timelines.clear();
}

bool TimelineManager::run(std::string_view name) {
  const auto found = m_timelines.find(name);
  if (found == m_timelines.end()) {
    Host::logError("the layout has no timeline \"" + std::string(name) + '"');
    return false;
  }
  // Also resets the time and the next call, even when the same timeline starts again.
  stop();
  m_running = &*found;
  for (const auto& [node, track] : found->second.tracks) track.start(node ? *node : *m_root);
  return true;
}

void TimelineManager::stop() {
  m_running = nullptr;
  m_time = 0;
  m_nextCall = 0;
  ++m_runNumber;
}

void TimelineManager::showEndOf(std::string_view name) {
  if (!run(name)) return;
  const Timeline& timeline = m_running->second;
  // run has applied the first keys; this one step covers the rest.
  for (const auto& [node, track] : timeline.tracks) track.advance(node ? *node : *m_root, 0, timeline.length);
  stop();
}

std::string_view TimelineManager::getRunningName() const {
  return m_running ? std::string_view(m_running->first) : std::string_view();
}

std::vector<std::string_view> TimelineManager::names() const {
  std::vector<std::string_view> names;
  for (const auto& [name, timeline] : m_timelines) names.push_back(name);
  return names;
}

float TimelineManager::getLength(std::string_view name) const {
  const auto found = m_timelines.find(name);
  return found == m_timelines.end() ? 0 : found->second.length;
}

bool TimelineManager::loops(std::string_view name) const {
  const auto found = m_timelines.find(name);
  return found != m_timelines.end() && found->second.loops;
}

void TimelineManager::advance(float seconds) {
  if (!m_running) return;
  // A handler may remove the root, whose death would clear the timelines in use below.
  const RefPtr<Node> keepAlive = m_root;
  const auto& [name, timeline] = *m_running;
  const float time = m_time + seconds;
  if (!playTo(std::min(time, timeline.length)) || time < timeline.length) return;
  if (!timeline.loops) return complete();
  run(name);
  // With a length of 1, a step to 1.2 starts over and plays to 0.2. A length of 0 would make fmod
  // give NaN.
  if (timeline.length > 0) playTo(std::fmod(time, timeline.length));
}

/// False when a call has interrupted the timeline.
bool TimelineManager::playTo(float time) {
  const Timeline& timeline = m_running->second;
  const unsigned runNumber = m_runNumber;
  const float from = std::exchange(m_time, time);
  for (const auto& [node, track] : timeline.tracks) track.advance(node ? *node : *m_root, from, time);
  while (runNumber == m_runNumber && m_nextCall < timeline.calls.size() && timeline.calls[m_nextCall].time <= time) {
    // The index moves on first, because a handler that starts a timeline resets it.
    timeline.calls[m_nextCall++].handler();
  }
  return runNumber == m_runNumber;
}

void TimelineManager::complete() {
  // Copies, as m_running is null after stop.
  const std::string name = m_running->first;
  const std::string next = m_running->second.next;
  stop();
  if (m_delegate) m_delegate->completedAnimationSequenceNamed(name.c_str());
  // Copied, so the callback may clear itself while it runs.
  if (const std::function<void()> callback = m_onCompletion) callback();
  // A timeline started by either listener takes precedence over `next`.
  if (!m_running && !next.empty()) run(next);
}

}  // namespace Engine
