#pragma once

#include "action/messages/combat_messages.h"
#include "qv_code/qv_game/gameplay/skills/scripted_skill.h"

/// The skills that strike at arm's length.

/// A single attack: whichever animation the skill table names.
class qvCmpSkillMelee : public ScriptedSkill {
  PUMO_CLASS(qvCmpSkillMelee, ScriptedSkill);

 public:
  qvCmpSkillMelee();
};

/// The hero's combo, "attack1" to "attack4". Each blow follows only if the attack key went down or up just before the
/// last one ended. An AI needs no key.
class qvCmpSkillMeleeAction : public ScriptedSkill {
  PUMO_CLASS(qvCmpSkillMeleeAction, ScriptedSkill);

 public:
  static constexpr int kLongestCombo = 4;

  static void DefineProperties(Property::PropertyData& table);
  qvCmpSkillMeleeAction();

  void InitState() override;
  void OnEnter() override;
  void EnterAction(int action) override;
  void MsgAnimEnd(const Util::String& animName) override;
  void MsgProcessInput(InputId input, ENUM_INPUT_TOUCH_TYPE touch, Math::float3 pos) override;
  Util::Array<PlayedAnim> GetPlayedAnims(Team team) const override;

  int MaxAction = kLongestCombo;  ///< The number of blows.

 private:
  /// `AnimName` followed by the number of the blow, from 1.
  Util::String BlowAnim(int action) const { return AnimName + Util::String::FromInt(action + 1); }

  float m_pressTime = 0;  ///< In the state's time.
};

/// An AI's combo. On the player's side each blow that lands leads to the next; a monster strikes only once.
class qvCmpSkillMeleeAI : public ScriptedSkill {
  PUMO_CLASS(qvCmpSkillMeleeAI, ScriptedSkill);

 public:
  /// It goes by this name whatever the skill table says, so the table has to say the same.
  static constexpr const char* kName = "xjCmpSkillBaseAI";

  qvCmpSkillMeleeAI();

  void SetupAcceptedMessages() override;
  void InitState() override;
  void EnterAction(int action) override;
  void MsgAnimEnd(const Util::String& animName) override;
  Util::Array<PlayedAnim> GetPlayedAnims(Team team) const override;

 private:
  /// On the other side every combo ends with the first blow.
  static bool ChainsBlows(Team team) { return team == Team::Player; }
  void OnAttackLanded(const ActionGame::NotifyAttack& message);

  bool m_hasHit = false;
};

/// Draws a great sword, flies with it and brings it down.
class qvCmpSkillGrandSaver : public ScriptedSkill {
  PUMO_CLASS(qvCmpSkillGrandSaver, ScriptedSkill);

 public:
  qvCmpSkillGrandSaver();
};

/// A kick that spins five times.
class qvCmpSkillNasunkick : public ScriptedSkill {
  PUMO_CLASS(qvCmpSkillNasunkick, ScriptedSkill);

 public:
  enum Step { kStart, kRotate, kLand };

  qvCmpSkillNasunkick();

  void OnEnter() override;
  void MsgAnimEnd(const Util::String& animName) override;

 private:
  int m_rotations = 0;
};

/// A dash that ends in an uppercut, as soon as it meets an opponent.
class qvCmpSkillUppercut : public ScriptedSkill {
  PUMO_CLASS(qvCmpSkillUppercut, ScriptedSkill);

 public:
  enum Step { kDash, kStrike };

  qvCmpSkillUppercut();

  void UpdateAction(int action, float dt) override;

 private:
  bool IsTouchingOpponent() const;
};
