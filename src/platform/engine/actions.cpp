/*
 * Drives changes to a node on a budget of seconds: each advance uses what it needs, leaves the
 * rest for whatever follows, and tells whether it is over. Timed actions turn elapsed time into
 * progress for apply, while sequences and repeats pass start, advance and interrupt on to the
 * actions they hold. A called function may stop or restart the action that is running it, so the
 * containers check their state after each step.
 */
#include "platform/engine/actions.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

void TimedAction::start(Node& target) {
  m_elapsed = 0;
  begin(target);
}

bool TimedAction::advance(Node& target, float& seconds) {
  m_elapsed += seconds;
  const bool over = m_elapsed >= m_duration;
  // With a duration of 0.5, 0.4 elapsed and 0.3 more, 0.2 is left for the next action. A duration
  // of 0 is over at once, so the division below is not reached.
  seconds = over ? std::min(seconds, m_elapsed - m_duration) : 0;
  apply(target, over ? 1 : m_elapsed / m_duration);
  return over;
}

// A blink shows only what it has hidden itself, so two that overlap cannot leave the node invisible.
void Blink::apply(Node& target, float progress) {
  // With 2 blinks, the node is dark for progress 0 to 0.25 and 0.5 to 0.75.
  const bool darkHalf = m_blinks > 0 && progress < 1 && std::fmod(progress * m_blinks, 1.0f) < 0.5f;
  if (!darkHalf) {
    interrupt(target);
  } else if (target.isVisible()) {
    target.setVisible(false);
    m_hiding = true;
  }
}

void Blink::interrupt(Node& target) {
  if (std::exchange(m_hiding, false)) target.setVisible(true);
}

void FadeTo::apply(Node& target, float progress) {
  target.setOpacity(static_cast<uint8_t>(std::lround(m_from + (m_to - m_from) * progress)));
}

Action* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

void MoveBy::apply(Node& target, float progress) {
  // Whatever moved the node since the last call shifts the starting point. If this action left it
  // at 50 and something else made that 60, the end shifts by 10 too.
  m_from += target.getPosition() - m_last;
  m_last = m_from + m_offset * progress;
  target.setPosition(m_last);
}

void ScaleTo::apply(Node& target, float progress) {
  target.setScale(std::lerp(m_from.x, m_to.x, progress), std::lerp(m_from.y, m_to.y, progress));
}

bool CallFunc::advance(Node&, float&) {
  if (m_call) m_call();
  return true;
}

bool RemoveSelf::advance(Node& target, float&) {
  target.removeFromParent();
  return true;
}

Sequence::Sequence(const std::vector<Action*>& steps) {
  for (Action* step : steps) {
    if (step) m_steps.emplace_back(step);
  }
}

void Sequence::start(Node&) {
  m_current = 0;
  m_stepStarted = false;
}

bool Sequence::advance(Node& target, float& seconds) {
  while (m_current < m_steps.size()) {
    Action* step = m_steps[m_current];
    if (!std::exchange(m_stepStarted, true)) step->start(target);
    if (!step->advance(target, seconds)) return false;
    if (!std::exchange(m_stepStarted, false)) return false;  // the step has stopped or restarted this sequence
    ++m_current;
  }
  return true;
}

void Sequence::interrupt(Node& target) {
  if (std::exchange(m_stepStarted, false)) m_steps[m_current]->interrupt(target);
  // Past the last step, so a later advance reports that the sequence is over.
  m_current = m_steps.size();
}

Action* Sequence::reverse() const {
  std::vector<Action*> steps;
  for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step) {
    steps.push_back((*step)->reverse());
    if (!steps.back()) return nullptr;
  }
  return create(steps);
}

void RepeatForever::start(Node& target) {
  // Without a body the action counts as interrupted, and its first advance ends it.
  m_interrupted = !m_body;
  if (m_body) m_body->start(target);
}

bool RepeatForever::advance(Node& target, float& seconds) {
  while (!m_interrupted) {
    const float before = seconds;
    if (!m_body->advance(target, seconds) || m_interrupted) break;
    m_body->start(target);
    if (seconds >= before) break;  // a body that takes no time runs once a frame
  }
  seconds = 0;
  return m_interrupted;
}

void RepeatForever::interrupt(Node& target) {
  if (!std::exchange(m_interrupted, true)) m_body->interrupt(target);
}

}  // namespace Engine
