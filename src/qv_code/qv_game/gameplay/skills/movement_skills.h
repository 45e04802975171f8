#pragma once

#include "action/messages/combat_messages.h"
#include "qv_code/qv_game/gameplay/skills/scripted_skill.h"

/// The skills that move the actor itself.

/// A jump that keeps the walking speed, with one attack in the air.
class qvCmpSkillJump : public ScriptedSkill {
  PUMO_CLASS(qvCmpSkillJump, ScriptedSkill);

 public:
  enum Step { kStart, kRise, kFall, kLand };

  qvCmpSkillJump();

  void OnEnter() override;
  void EnterAction(int action) override;
  void UpdateAction(int action, float dt) override;
  void MsgAnimEnd(const Util::String& animName) override;
  void MsgProcessInput(InputId input, ENUM_INPUT_TOUCH_TYPE touch, Math::float3 pos) override;
  /// Its steps and the attack in the air.
  Util::Array<PlayedAnim> GetPlayedAnims(Team team) const override;

 private:
  bool IsInTheAir() const { return CurrentStep() == kRise || CurrentStep() == kFall; }

  bool m_hasAttacked = false;
};

/// A leap forwards that strikes where it lands. Gravity is stronger during the flight, which makes it short and heavy.
class LeapingSkill : public ScriptedSkill {
  PUMO_CLASS(LeapingSkill, ScriptedSkill);

 public:
  enum Step { kStart, kFly, kLand };

  void EnterAction(int action) override;
  void ExitAction(int action) override;
  void UpdateAction(int action, float dt) override;
  void MsgAnimEnd(const Util::String& animName) override;

 protected:
  /// Each flight's gravity is drawn from within `gravitySpread` of the usual one for a leap.
  LeapingSkill(std::span<const SkillStep> steps, int gravitySpread);

 private:
  void SetGravity(float gravity) const;

  int m_gravitySpread;
};

/// A high leap, never quite as long as the last.
class qvCmpSkillJumpAtk : public LeapingSkill {
  PUMO_CLASS(qvCmpSkillJumpAtk, LeapingSkill);

 public:
  qvCmpSkillJumpAtk();
};

/// A low leap.
class qvCmpSkillPowerhand : public LeapingSkill {
  PUMO_CLASS(qvCmpSkillPowerhand, LeapingSkill);

 public:
  qvCmpSkillPowerhand();
};

/// Slides until a downward swipe ends.
class qvCmpSkillSlide : public ScriptedSkill {
  PUMO_CLASS(qvCmpSkillSlide, ScriptedSkill);

 public:
  qvCmpSkillSlide();

  void InitState() override;
  void OnEnter() override;
  void MsgProcessInput(InputId input, ENUM_INPUT_TOUCH_TYPE touch, Math::float3 pos) override;
};

/// A dodge, which turns into a counter when it is just in time for an opponent's blow. It is the animation that makes
/// the actor indestructible, and only an indestructible actor hears of a blow that it has escaped.
class qvCmpSkillDodge : public ScriptedSkill {
  PUMO_CLASS(qvCmpSkillDodge, ScriptedSkill);

 public:
  enum Step { kDodge, kCounter };

  qvCmpSkillDodge();

  void SetupAcceptedMessages() override;
  void EnterAction(int action) override;
  void MsgAnimEnd(const Util::String& animName) override;

 private:
  void OnAttackEvaded(const ActionGame::NotifyAttackCancel& message);
};
