#pragma once

#include "qv_code/qv_game/gameplay/modes/qv_role_director.h"

class qvDataStage;

/// The mode of the worlds' stages: beat every enemy, and then the boss if the map has one, before the time is up. The
/// faster the clear, the more stars and bones.
class qvRoleAllKill : public qvRoleDirector {
  PUMO_CLASS(qvRoleAllKill, qvRoleDirector);

 public:
  qvRoleAllKill() { m_roleType = RoleType::AllKill; }

  void OnStart() override;
  /// The bones that were picked up are kept even after a failure.
  void ProcessReward() override;

 protected:
  RoleState Judge() const override;
  void ProcessMsgNotifyDamage(const ActionGame::UINotifyDamage& notice) override;
  void OnEnemyDead(const Game::GameObject& enemy) override;

 private:
  void SweepEnemies(const Game::GameObject& boss);
  /// Returns the bonus bones.
  static int PayForClear(const qvDataStage& stage);

  bool m_bossDead = false;
};
