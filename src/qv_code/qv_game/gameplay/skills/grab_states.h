#pragma once

#include "action/messages/sprite_messages.h"
#include "qv_code/qv_game/data/code_key.h"
#include "qv_code/qv_game/gameplay/skills/scripted_skill.h"

/// A grab is two states that run side by side, one on each actor. Either actor can be torn out of its state at any
/// moment, so neither relies on the other: each checks that its partner is still in it.

/// Asks both for their states. Nothing happens when the grabber is already bound for another.
void StartGrab(Game::GameObject& grabber, Game::GameObject& target);

/// Holding an opponent, and indestructible meanwhile. Left and right swing him round, the attack key throws him, and
/// after a second he is let go.
class qvCmpStateGrabAtk : public ScriptedSkill {
  PUMO_CLASS(qvCmpStateGrabAtk, ScriptedSkill);

 public:
  enum Step { kHold = 0, kLift = 2, kThrow = 3 };

  static constexpr const char* kTargetArg = "target_id";
  /// The throw's key in the attack table.
  static constexpr CodeKey<int> kThrowAttack{200};

  qvCmpStateGrabAtk();

  void InitState() override;
  void OnEnter() override;
  void OnExit() override;
  void EnterAction(int action) override;
  void UpdateAction(int action, float dt) override;
  void MsgAnimEnd(const Util::String& animName) override;
  void MsgProcessInput(InputId input, ENUM_INPUT_TOUCH_TYPE touch, Math::float3 pos) override;

 private:
  /// Null once the target is gone, or out of the hold.
  Game::GameObject* FindHeldTarget() const;
  void Turn(bool left) const;
  void Lift() const;
  void Throw() const;

  int m_targetId = kNoObjectId;
  int m_guardSpellId = kNoSpell;
};

/// Being held in front of the grabber, and then lifted. It ends with the throw, or when the grabber lets go.
class qvCmpStateGrabDmg : public CmpStateBase {
  PUMO_CLASS(qvCmpStateGrabDmg, CmpStateBase);

 public:
  enum Action { kHeld, kLifted };

  static constexpr const char* kGrabberArg = "attacker_id";

  qvCmpStateGrabDmg();

  void SetupAcceptedMessages() override;
  void OnEnter() override;
  void OnUpdate(float dt) override;
  void EnterAction(int action) override;
  /// Only the hero grabs, and only monsters.
  Util::Array<PlayedAnim> GetPlayedAnims(Team team) const override;

  bool IsHeldBy(const Game::GameObject& grabber) const { return IsCurrent() && m_grabberId == grabber.GetUniqueId(); }

 private:
  void OnTurned(const ActionGame::NotifyFlipX& message);
  void MoveInFrontOf(const Game::GameObject& grabber) const;

  int m_grabberId = kNoObjectId;
};
