#pragma once

#include "qv_code/qv_game/gameplay/modes/qv_role_director.h"

class qvDataSpawn;
class qvMapInfinite;

/// The endless run: zone after zone against one clock. Clearing a zone calls its boss, who leaves clocks behind and
/// takes the barrier to the next zone with him. The score is the distance, and each zone passed pays a silver token.
class qvRoleInfinite : public qvRoleDirector {
  PUMO_CLASS(qvRoleInfinite, qvRoleDirector);

 public:
  qvRoleInfinite() { m_roleType = RoleType::Infinite; }

  // The course of a run.
  void OnStart() override;
  void StartStage() override;
  bool ProcessRole(float dt) override;
  /// Opens and fills the next zone. If its map is missing, the run ends instead.
  virtual void NextStage();
  void ProcessReward() override;

  // Filling a zone. Its obstacles come with its enemies.
  void SpawnCharacter(bool playerOnly) override;
  void SpawnObject() override {}
  void SpawnBoss() override;

  int GetZone() const { return m_zone; }
  /// Whole pixels from the start to the furthest point reached.
  int GetScore() const { return static_cast<int>(m_furthestX - m_startX); }

 protected:
  RoleState Judge() const override { return m_outOfRoad ? RoleState::Failed : JudgeTimedFight(); }
  void OnEnemyDead(const Game::GameObject& enemy) override;

 private:
  qvMapInfinite* GetEndlessMap() const;
  const qvDataSpawn* FindSpawnRow() const;
  void SpawnZone();
  void SpawnCharacterFromMap(const ActionMapUnit* unit, float offsetX);
  void SpawnGroup(const MapObject& point, float offsetX, float roomEnd);
  void SpawnClock(const Math::float3& position) const;
  void ReportDistance() const;

  int m_zone = 0;
  float m_startX = 0;
  float m_furthestX = 0;
  int m_barrierId = kNoObjectId;
  bool m_outOfRoad = false;
};
