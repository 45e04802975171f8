#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/layout/track.h"

namespace Engine {

/// The timeline of a layout's tracks that name none, which a layer runs to show itself.
constexpr std::string_view kDefaultTimeline = "play";

class TimelineDelegate {
 public:
  virtual ~TimelineDelegate() = default;
  virtual void completedAnimationSequenceNamed(const char* name) = 0;
};

struct Timeline {
  struct NodeTrack {
    RefPtr<Node> node;  ///< null for the layout's root, which owns the timelines
    Track track;
  };
  struct Call {
    float time = 0;
    std::function<void()> handler;
  };

  std::vector<NodeTrack> tracks;
  std::vector<Call> calls;
  float length = 0;
  bool loops = false;
  std::string next;
};

/// The named timelines of one layout file. One of them runs at a time, while the file's root is on stage.
class TimelineManager : public Ref {
 public:
  using TimelinesByName = std::map<std::string, Timeline, std::less<>>;

  bool hasTimeline(std::string_view name) const { return m_timelines.contains(name); }
  std::vector<std::string_view> names() const;
  /// Starts a timeline from its beginning, in place of the running one; its first keys apply at once.
  /// An unknown name is logged, changes nothing and gives false.
  bool run(std::string_view name);
  void stop();
  /// Puts the nodes as a timeline leaves them, at once and without its calls.
  void showEndOf(std::string_view name);
  bool isRunning() const { return m_running != nullptr; }
  /// Empty when none runs.
  std::string_view getRunningName() const;
  /// In seconds; 0 for an unknown name.
  float getLength(std::string_view name) const;
  bool loops(std::string_view name) const;

  // Both hear of a timeline that reaches its end: from the scheduler, never for one that loops or is interrupted.
  // None is running then. They stay set until they are cleared, which they may do themselves.
  void setDelegate(TimelineDelegate* delegate) { m_delegate = delegate; }
  void setCompletionCallback(std::function<void()> callback) { m_onCompletion = std::move(callback); }

  /// For the layout reader. The root keeps the manager alive, and takes the timelines with it when it dies.
  void attach(Node& root, TimelinesByName timelines);

 private:
  class Clock;
  using NamedTimeline = TimelinesByName::value_type;

  void advance(float seconds);
  bool playTo(float time);
  void complete();
  void detach();

  TimelinesByName m_timelines;
  Node* m_root = nullptr;
  const NamedTimeline* m_running = nullptr;
  float m_time = 0;
  size_t m_nextCall = 0;
  /// Tells a step whether a handler has started or stopped a timeline under it.
  unsigned m_runNumber = 0;
  TimelineDelegate* m_delegate = nullptr;
  std::function<void()> m_onCompletion;
};

}  // namespace Engine
