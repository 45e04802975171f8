#pragma once

#include <optional>
#include <string_view>

#include "framework/core/ref_count.h"
#include "framework/util/array.h"
#include "qv_code/qv_game/data/tutorial_step.h"

/// The lessons of the tutorial, by the ids that its map's script opens them with.
enum class Lesson : int {
  None = -1,
  Move = 1,
  Attack = 2,
  Throw = 3,
  Counter = 4,
  Skill = 5,
};

/// A lesson that is under way: the named events that it still waits for, and the hints that go with it. One of an
/// unknown id has no hints, and waits for nothing.
class qvEvent : public Core::RefCount {
  PUMO_CLASS(qvEvent, Core::RefCount);

 public:
  explicit qvEvent(Lesson lesson = Lesson::None);

  /// Ticks off a goal of that name, and returns the hint that the event calls for, if any.
  TutorialStep Hear(std::string_view eventName);
  bool IsComplete() const { return m_goals.IsEmpty(); }
  /// Follows the hits of the last lesson. True from the one that beats its last enemy, which is worth slow motion.
  bool CountHit(bool isLethal);

  TutorialStep GetOpeningStep() const;
  TutorialStep GetClosingStep() const;
  /// The "MapObjectId" of the obstacle that bars the way until the lesson is learnt.
  std::optional<int> GetGateId() const;

 private:
  Lesson m_lesson;
  Util::Array<std::string_view> m_goals;
  int m_lethalHits = 0;
};
