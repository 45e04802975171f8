#pragma once

#include "action/runtime/managers/level_manager.h"
#include "qv_code/qv_game/data/world_table.h"

/// Knows every stage of the game, builds the one that the player has chosen, and runs it.
///
/// A scene calls `LoadStage`, starts the game server, and then calls `StartStage` and `StagePlay`. When the director's
/// state says that the fight is over, `StageStop` and `GameStop` follow. Stopping the game server takes the stage down.
/// Without a loaded stage, all that needs one does nothing.
class qvLevelManager : public LevelManager {
  PUMO_CLASS(qvLevelManager, LevelManager);
  PUMO_SINGLETON(qvLevelManager);

 public:
  void OnActivate() override;
  void OnFrame() override;
  /// Everything goes to the director.
  void HandleMessage(const SmartPtr<Messaging::Message>& message) override;

  // The stages. A missing one is reported, and gives null.
  void LoadStageData();
  const qvDataWorld& GetWorld() const { return *m_world; }
  /// The key of the world and stage that were chosen on the select screens, whatever `SelectStageId` says.
  int CalcStageIndex() const;
  /// Without a key, the stage that `LoadStage` would build.
  qvDataStage* GetStage(int id = kNoKey) const;
  qvDataStage* GetStage(int world, int stage) const { return GetStage(WorldStageKey(world, stage)); }

  // Building a stage.
  /// The director, the camera, the physics world and the map. False, with a report, when the stage cannot be played.
  bool LoadStage();
  /// Fills the stage, sets its clock and plays its music.
  void StartStage();
  /// Opens the next zone of an endless run.
  void NextStage();
  void CreateLevelObject() override;
  void DestroyLevelObject() override;

  // The course of the fight.
  void GamePlay() {}
  void StagePlay();
  void BossPlay();
  void StageStop() { SetRunning(false); }
  void BossStop() { SetRunning(false); }
  /// Pays the stage's reward.
  void GameStop();

  // The stage that was loaded last.
  int GetCurrentStageId() const { return m_stageId; }
  /// Null, without a report, when there is none.
  qvDataStage* GetCurrentStage() const { return m_world->Find(m_stageId); }
  RoleType GetRollType() const;
  bool HaveBoss() const;
  bool IsClearStage() const { return IsInState(RoleState::ClearedByKills); }
  bool IsClearBoss() const { return IsInState(RoleState::ClearedByTarget); }
  /// Where the hero is, or was when he was last seen.
  const Math::float3& GetPlayerPosition() const { return m_playerPosition; }

  // The stage's nodes live in the layer of the current scene. The fraction of a z order is dropped.
  void AddChild(Engine::Node* node, float zOrder) override;
  void RemoveChild(Engine::Node* node) override;

 private:
  int GetSelectedStageId() const;
  template <class Map>
  void LoadMap(const qvDataStage& stage);
  void FollowPlayer();
  bool IsInState(RoleState state) const { return m_roleDirector && m_roleDirector->GetRoleState() == state; }

  SmartPtr<qvDataWorld> m_world = qvDataWorld::Create();
  int m_stageId = kNoKey;
  Math::float3 m_playerPosition;
};

inline qvLevelManager& Levels() { return *qvLevelManager::Instance(); }
