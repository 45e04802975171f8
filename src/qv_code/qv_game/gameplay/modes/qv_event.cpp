/*
 * Looks up a lesson in one fixed table and tracks how far the player has come through its row. The
 * constructor copies the row's goals into m_goals, Hear removes them as events arrive, and
 * IsComplete holds once the list is empty. Hints and the gate are read from the table again on
 * each call, so m_lesson, m_goals and the hit count are the only state.
 */
#include "qv_code/qv_game/gameplay/modes/qv_event.h"

#include <array>

#include "qv_code/qv_game/gameplay/game_events.h"

namespace {

constexpr int kEnemiesOfLastLesson = 3;

struct LessonPlan {
  Lesson lesson = Lesson::None;
  TutorialStep opening = TutorialStep::None;
  TutorialStep closing = TutorialStep::None;
  std::array<std::string_view, kEnemiesOfLastLesson> goals{};
  std::optional<int> gateId{};
  // The moment in the middle of the lesson at which the player needs another hint.
  std::string_view cue{};
  TutorialStep cueStep = TutorialStep::None;
};

// The rows and the fallback are static, so the returned reference stays valid.
const LessonPlan& PlanOf(Lesson lesson) {
  using namespace GameEvent;
  using Step = TutorialStep;
  static constexpr LessonPlan kNoPlan;
  // Goals that a row leaves out stay empty, and the constructor skips them. Throw waits for kThrow
  // and kDeath, and shows Step::Throw when kGrab is heard.
  static constexpr LessonPlan kPlans[] = {
      {Lesson::Move, Step::Move, Step::MoveDone, {kMoveComplete}},
      {Lesson::Attack, Step::Attack, Step::AttackDone, {kDeath}, 2},
      {Lesson::Throw, Step::Grab, Step::ThrowDone, {kThrow, kDeath}, 3, kGrab, Step::Throw},
      {Lesson::Counter, Step::Evade, Step::CounterDone, {kDeath}, 4, kEnemyAttack, Step::Counter},
      {Lesson::Skill, Step::Skill, Step::Finished, {kDeath, kDeath, kDeath}},
  };
  for (const LessonPlan& plan : kPlans) {
    if (plan.lesson == lesson) return plan;
  }
  return kNoPlan;
}

}  // namespace

PUMO_REGISTER(qvEvent);

qvEvent::qvEvent(Lesson lesson) : m_lesson(lesson) {
  for (const std::string_view goal : PlanOf(lesson).goals) {
    if (!goal.empty()) m_goals.Append(goal);
  }
}

TutorialStep qvEvent::Hear(std::string_view eventName) {
  m_goals.Erase(eventName);
  const LessonPlan& plan = PlanOf(m_lesson);
  return eventName == plan.cue ? plan.cueStep : TutorialStep::None;
}

bool qvEvent::CountHit(bool isLethal) {
  // Other lessons leave the count at zero, so they get false.
  if (m_lesson == Lesson::Skill && isLethal) ++m_lethalHits;
  return m_lethalHits == kEnemiesOfLastLesson;
}

TutorialStep qvEvent::GetOpeningStep() const { return PlanOf(m_lesson).opening; }

TutorialStep qvEvent::GetClosingStep() const { return PlanOf(m_lesson).closing; }

std::optional<int> qvEvent::GetGateId() const { return PlanOf(m_lesson).gateId; }
