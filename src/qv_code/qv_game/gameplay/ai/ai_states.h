#pragma once

#include "framework/game/micro_state_machine.h"
#include "qv_code/qv_game/gameplay/ai/ai_memory.h"

/// What a computer-driven fighter does: it stands and decides, and then walks, chases or attacks, and decides again.
/// These are states of its mind. The actor has states of its own, which they only ask for.

class qvCmpAIController;
struct GameObjectState;

namespace Game {
class GameObject;
}

/// A pause of uncertain length, given in sixtieths of a second.
struct RandomDelay {
  int shortest;
  int longest;

  /// Seconds.
  float Draw() const;
};

class AIState_Base : public MicroState {
  PUMO_CLASS(AIState_Base, MicroState);

 public:
  void SetStateMachine(MicroStateMachine* machine) override;
  /// The actor has left a state in which it could act.
  virtual void StateEnd(const Util::String& /*stateName*/) {}

  /// Turns the actor too.
  void ChangeDir(WalkDirection direction);
  /// The way from one object to another; the present one when either is gone.
  WalkDirection DecideDir(int fromId, int toId) const;

 protected:
  qvCmpAIController& Controller() const { return *m_controller; }
  AIMemory& Memory() const;
  Game::GameObject& Actor() const;
  GameObjectState& ActorState() const;

  template <class State>
  void ChangeTo() const {
    GetStateMachine()->ChangeState<State>();
  }
  /// Turns, and makes the point one stroll away in that direction the one to walk to.
  void HeadFor(WalkDirection direction);

 private:
  qvCmpAIController* m_controller = nullptr;
};

/// Stands and decides: to help an ally, to go for its target, or to patrol.
class AIStateIdle : public AIState_Base {
  PUMO_CLASS(AIStateIdle, AIState_Base);

 public:
  void OnEnter() override;
  void OnUpdate(float dt) override;

 private:
  bool HelpAlly();
  void Engage(const Game::GameObject& target, float dt);
  WalkDirection GetPatrolDirection() const;
  void Stroll(WalkDirection direction);
  void UseSkill(const Util::String& stateName, const Game::GameObject& target);

  float m_idleTimeLeft = 0;  ///< How long a fighter without skills hesitates before it gives chase.
};

/// Walks to a point, and turns back at obstacles and at the ends of the map.
class AIStateMove : public AIState_Base {
  PUMO_CLASS(AIStateMove, AIState_Base);

 public:
  void OnEnter() override;
  void OnUpdate(float dt) override;

 private:
  void KeepOffMapEnds();
};

/// Runs towards where the target was when the chase began, until it is in range or the chaser loses interest.
class AIStateChase : public AIState_Base {
  PUMO_CLASS(AIStateChase, AIState_Base);

 public:
  void OnEnter() override;
  void OnUpdate(float dt) override;

 private:
  int m_chaseId = kNoObjectId;
};

/// Starts a skill and waits for its end. Afterwards the fighter rests, and looks for a target afresh.
class AIStateAttack : public AIState_Base {
  PUMO_CLASS(AIStateAttack, AIState_Base);

 public:
  /// The argument that names the skill's state.
  static constexpr const char* kStateArg = "attack_state";

  void OnEnter() override;
  void OnExit() override;
  void StateEnd(const Util::String& stateName) override;

 private:
  Util::String m_attackState;
};
