/*
 * Shows one effect at a time as a child node. Starting an animation builds its node and timelines
 * afresh from the library data, and each completed run comes back through a callback that either
 * starts the next run or takes the effect down. m_effect is set just while something is on show.
 */
#include "platform/effects/effect_player.h"

#include "platform/effects/effect_library.h"
#include "platform/host/log.h"
#include "platform/layout/tree_builder.h"

namespace Engine {

EffectPlayer::~EffectPlayer() {
  if (m_timelines) m_timelines->setCompletionCallback({});
}

bool EffectPlayer::play(std::string_view animation) {
  removeEffect();
  m_wantedLoops = kEndless;
  m_playedLoops = 0;
  const Markup::Element* effect = EffectLibrary::instance().find(m_key, animation);
  if (!effect) {
    Host::logFileError(m_key, "there is no effect \"" + std::string(animation) + '"');
    return false;
  }

  Markup::Errors errors;
  Markup::TreeBuilder builder(errors);
  m_effect = builder.buildEffect(*effect);
  if (!m_effect) return false;
  addChild(m_effect);
  m_timelines = builder.timelines();
  m_timelines->setCompletionCallback([this] { onLoopEnd(); });
  return m_timelines->run(kDefaultTimeline);
}

void EffectPlayer::onLoopEnd() {
  ++m_playedLoops;
  // With a count of 2, the first end makes 1 and runs again; the second makes 2 and removes the
  // effect.
  if (m_wantedLoops != kEndless && m_playedLoops >= m_wantedLoops) return removeEffect();
  m_timelines->run(kDefaultTimeline);
}

void EffectPlayer::removeEffect() {
  if (!m_effect) return;
  m_timelines->setCompletionCallback({});
  removeChild(std::exchange(m_effect, nullptr));
}

}  // namespace Engine
