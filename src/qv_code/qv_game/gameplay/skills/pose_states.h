#pragma once

#include "action/runtime/states/cmp_state_base.h"

/// A state in which the actor stops dead and shows one animation.
class PoseState : public CmpStateBase {
  PUMO_CLASS(PoseState, CmpStateBase);

 public:
  void InitState() override;
  void OnEnter() override;

 protected:
  PoseState(const char* stateName, StatePriority priority, const AnimationName& anim);

 private:
  AnimationName m_anim;
};

/// The hero's cheer at the end of a stage that he has won.
class qvCmpStateWin : public PoseState {
  PUMO_CLASS(qvCmpStateWin, PoseState);

 public:
  qvCmpStateWin();
};

/// Arriving in a flash of lightning.
class qvCmpStateSpawn : public PoseState {
  PUMO_CLASS(qvCmpStateSpawn, PoseState);

 public:
  qvCmpStateSpawn();

  void OnEnter() override;
  /// Only monsters make an entrance.
  Util::Array<PlayedAnim> GetPlayedAnims(Team team) const override;
};

/// A captive's lot. In a blueprint it takes the place of the move state, so the actor always comes back to it.
class qvCmpStatePrison : public PoseState {
  PUMO_CLASS(qvCmpStatePrison, PoseState);

 public:
  qvCmpStatePrison();
};
