#pragma once

#include <string>
#include <string_view>

#include "platform/layout/timeline_manager.h"

namespace Engine {

/// Shows one animation of the EffectLibrary around its own position. It advances by itself while it is on stage, and
/// knows nothing of the game's pause or slow motion.
class EffectPlayer : public Node {
 public:
  static constexpr int kEndless = 0;

  static EffectPlayer* create() { return Engine::create<EffectPlayer>(); }
  ~EffectPlayer() override;

  void setData(std::string_view key) { m_key = key; }
  /// Starts "file/animation" from its beginning, endlessly until setLoop says otherwise.
  /// One that is unknown or faulty is logged, gives false and counts as finished.
  bool play(std::string_view animation);
  /// After so many plays the effect disappears.
  void setLoop(int count) { m_wantedLoops = count; }
  /// The plays that are complete. It stops at the count of setLoop.
  int getLoopCount() const { return m_effect ? m_playedLoops : m_wantedLoops; }

 private:
  void onLoopEnd();
  void removeEffect();

  std::string m_key;
  Node* m_effect = nullptr;
  RefPtr<TimelineManager> m_timelines;
  int m_wantedLoops = kEndless;
  int m_playedLoops = 0;
};

}  // namespace Engine
