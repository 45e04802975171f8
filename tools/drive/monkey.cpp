#include "drive/monkey.h"

#include <vector>

#include "platform/ui/button.h"

namespace Drive {
namespace {

using Engine::KeyCode;

constexpr KeyCode kKeys[] = {KeyCode::Left, KeyCode::Right, KeyCode::Space, KeyCode::A,
                             KeyCode::S,    KeyCode::D,     KeyCode::F,     KeyCode::Back};
constexpr int kLongestPauseFrames = 20;
constexpr int kLongestAbsenceSeconds = 2000;

void CollectButtons(Engine::Node& node, std::vector<Engine::Vec2>& centres) {
  if (!node.isVisible()) return;
  if (const auto* button = dynamic_cast<Engine::Button*>(&node)) {
    const Engine::Vec2 centre = button->getWorldBoundingBox().center();
    if (button->acceptsTouchAt(centre)) centres.push_back(centre);
  }
  for (Engine::Node* child : node.getChildren()) CollectButtons(*child, centres);
}

}  // namespace

void Monkey::Play(double seconds) {
  while (seconds > 0 && m_run.Step()) {
    const int64_t firstFrame = m_run.GetHost().frameCount();
    Act();
    m_run.Wait(Roll(kLongestPauseFrames) * GameRun::kFrameSeconds);
    seconds -= (m_run.GetHost().frameCount() - firstFrame + 1) * GameRun::kFrameSeconds;
    if (m_run.HasEnded()) m_run.Restart();
  }
}

void Monkey::Act() {
  const size_t percent = Roll(100);
  if (percent < 50) {
    TapSomeButton();
  } else if (percent < 65) {
    m_run.Tap(SomePoint());
  } else if (percent < 75) {
    const Engine::Vec2 from = SomePoint();
    m_run.Drag(from, SomePoint());
  } else if (percent < 98) {
    const KeyCode key = kKeys[Roll(std::size(kKeys))];
    m_run.HoldKey(key, Roll(kLongestPauseFrames) * GameRun::kFrameSeconds);
  } else {
    VisitBackground();
  }
}

void Monkey::TapSomeButton() {
  std::vector<Engine::Vec2> centres;
  if (Engine::Node* stage = m_run.GetStage()) CollectButtons(*stage, centres);
  m_run.Tap(centres.empty() ? SomePoint() : centres[Roll(centres.size())]);
}

void Monkey::VisitBackground() {
  m_run.GetHost().enterBackground();
  m_run.GetHost().stepOnce(Roll(kLongestAbsenceSeconds) * Host::kMicrosecondsPerSecond);
  m_run.GetHost().enterForeground();
}

Engine::Vec2 Monkey::SomePoint() {
  return {static_cast<float>(Roll(Host::kDesignWidth)), static_cast<float>(Roll(Host::kDesignHeight))};
}

}  // namespace Drive
