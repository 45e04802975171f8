#pragma once

#include <optional>
#include <span>

#include "action/runtime/states/cmp_state_skill.h"

/// One action of a skill: its animation, and what it does to the actor's motion as it begins.
struct SkillStep {
  AnimationName anim = nullptr;               ///< Without one, the last animation plays on.
  std::optional<Math::float3> velocity = {};  ///< Forwards, in depth and upwards; pixels per second.
  std::optional<float> topSpeed = {};
};

/// How a skill runs.
struct SkillScript {
  /// Its actions, by number. A skill without any plays its `AnimName`.
  std::span<const SkillStep> steps = {};
  /// The limit of the forward speed from entering on, until a step or an animation sets another.
  std::optional<float> topSpeed = {};
  /// The actor takes its speed into the skill, where it would be stopped.
  bool keepsMomentum = false;
};

inline constexpr Math::float3 kStandStill;

// Limits of the forward speed, in pixels per second.
/// So high that it never holds back the motion of a skill's own animations.
inline constexpr float kSkillTopSpeed = 2000;
/// A blow that edges forwards, little more than standing.
inline constexpr float kStrikeTopSpeed = 50;

/// The base of the game's skills, which plays a script: each step follows when the animation before it ends, and after
/// the last the actor is free again. A skill adds only where it leaves that course.
///
/// What hits, and how hard, is not here but in the animations.
class ScriptedSkill : public CmpStateSkill {
  PUMO_CLASS(ScriptedSkill, CmpStateSkill);

 public:
  void OnEnter() override;
  void EnterAction(int action) override;
  void MsgAnimEnd(const Util::String& animName) override;
  /// Those of its steps; a skill without steps plays its `AnimName`.
  Util::Array<PlayedAnim> GetPlayedAnims(Team team) const override;

 protected:
  /// The steps are not copied.
  explicit ScriptedSkill(const SkillScript& script);

  int CurrentStep() const;
  /// The step may be the current one, which then begins again.
  void GoToStep(int step) const;
  void Finish() const;

 private:
  SkillScript m_script;
};
