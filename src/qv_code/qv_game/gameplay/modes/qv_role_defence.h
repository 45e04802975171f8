#pragma once

#include "qv_code/qv_game/data/design_table.h"
#include "qv_code/qv_game/gameplay/modes/qv_role_director.h"
#include "qv_code/qv_game/rules/wave_plan.h"

/// Where a wave comes in.
struct qvSpawnPoint {
  Math::float3 position;
  bool flipX = false;
};

/// The mode of the challenges: keep the companion alive through timed waves. There is no time limit, and kills pay
/// nothing; the prize is the stage's item, and the next challenge.
class qvRoleDefence : public qvRoleDirector {
  PUMO_CLASS(qvRoleDefence, qvRoleDirector);

 public:
  qvRoleDefence() { m_roleType = RoleType::Defence; }

  void OnStart() override;
  void OnEnd() override;
  void SpawnCharacter(bool playerOnly) override;
  /// Lets in the next attacker that is due, one at a time.
  void Update(float dt) override;
  /// Names the prize in the result; the result screen hands it over.
  void ProcessReward() override;

 protected:
  virtual void MakeSpawnData();
  RoleState Judge() const override;
  void OnEnemyDead(const Game::GameObject& enemy) override;
  void OnAllyDead(const Game::GameObject& ally) override;

 private:
  void ReadSpawnPoints();
  void SpawnNextOf(stSpawnData& wave);
  bool SpawnAttacker(int key, const Util::String& tag);
  void ReportEnemiesLeft() const;

  Util::Map<Util::String, qvSpawnPoint> m_spawnPoints;
  int m_defenceKey = kNoKey;
  WavePlan m_waves;
  int m_scheduledTotal = 0;
  int m_killedCount = 0;
  float m_timeSinceSpawn = 0;
  bool m_allyDead = false;
};
