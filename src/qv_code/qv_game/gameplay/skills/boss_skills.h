#pragma once

#include "qv_code/qv_game/gameplay/skills/scripted_skill.h"

/// The skills that only bosses have.

/// Charges at the nearest opponent, without turning, and punches if anybody is there when it arrives.
class qvCmpSkillBossPunch : public ScriptedSkill {
  PUMO_CLASS(qvCmpSkillBossPunch, ScriptedSkill);

 public:
  enum Step { kCharge, kPunch, kFollowThrough };

  qvCmpSkillBossPunch();

  void EnterAction(int action) override;
  void UpdateAction(int action, float dt) override;

  /// Ends the charge: with the punch if an opponent is near, or else without.
  void CheckAttck();

 private:
  float ChooseChargeTarget() const;
  /// Null when there is none nearer than that.
  const Game::GameObject* FindNearestOpponent(float range) const;

  float m_chargeTargetX = 0;
};

/// Gathers a beam, and fires it.
class qvCmpSkillBossBall : public ScriptedSkill {
  PUMO_CLASS(qvCmpSkillBossBall, ScriptedSkill);

 public:
  qvCmpSkillBossBall();
};
