#pragma once

#include "qv_code/qv_game/gameplay/skills/scripted_skill.h"

/// The skills that strike at a distance.

/// Calls down five meteors, each a little further ahead than the last. It ends with the fifth, not with its animation.
class qvCmpSkillMeteor : public ScriptedSkill {
  PUMO_CLASS(qvCmpSkillMeteor, ScriptedSkill);

 public:
  qvCmpSkillMeteor();

  void InitState() override;
  void OnEnter() override;
  void OnUpdate(float dt) override;

 private:
  void DropMeteor();

  int m_dropped = 0;
  float m_timeSinceDrop = 0;
};

/// Dashes through the opponents as a ball of light.
class qvCmpSkillLightBall : public ScriptedSkill {
  PUMO_CLASS(qvCmpSkillLightBall, ScriptedSkill);

 public:
  qvCmpSkillLightBall();
};

/// An AI's shot. The animation launches it.
class qvCmpSkillRangeAI : public ScriptedSkill {
  PUMO_CLASS(qvCmpSkillRangeAI, ScriptedSkill);

 public:
  qvCmpSkillRangeAI();

  void InitState() override;
};

/// The companion's own skill, which she can use but rarely.
class qvCmpSkillDeru : public ScriptedSkill {
  PUMO_CLASS(qvCmpSkillDeru, ScriptedSkill);

 public:
  qvCmpSkillDeru();

  void InitState() override;
};
