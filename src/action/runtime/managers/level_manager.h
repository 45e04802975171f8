#pragma once

#include "action/runtime/world/action_game_camera.h"
#include "action/runtime/world/action_map.h"
#include "action/runtime/world/role_director.h"
#include "framework/core/singleton.h"
#include "framework/game/manager.h"
#include "framework/game/object_kind.h"

namespace Engine {
class Node;
}

/// Holds the stage that is being played: its map, camera and director, its clock and its main characters. Notices that
/// concern the whole stage are sent to it. The game's level manager loads the stage and runs it.
class LevelManager : public Game::Manager {
  PUMO_CLASS(LevelManager, Game::Manager);
  PUMO_SINGLETON(LevelManager);

 public:
  /// Forgets the main characters, so spawn them afterwards.
  void OnStart() override;
  /// The director outlasts the level objects.
  void OnEnd() override;

  // The camera and the physics world.
  virtual void CreateLevelObject() {}
  virtual void DestroyLevelObject() {}

  // How the stage's nodes get into the scene and out of it.
  virtual void AddChild(Engine::Node* /*node*/, float /*zOrder*/) {}
  virtual void RemoveChild(Engine::Node* /*node*/) {}

  // Null outside a stage.
  ActionMap* GetMap() const { return m_map; }
  ActionGameCamera* GetCamera() const { return m_camera; }
  RoleDirector* GetRoleDirector() const { return m_roleDirector; }

  /// Whether the fight is on. Actors move and hit only while it is.
  bool IsRunning() const { return m_running; }
  void SetRunning(bool running) { m_running = running; }

  // The stage's clock, in seconds. It can run below 0.
  float GetTimeLimit() const { return m_timeLimit; }
  float GetRemainingTime() const { return m_remainingTime; }
  /// Never beyond the limit.
  void AddPlayTime(float seconds);

  // Unique ids of game objects, or kNoObjectId.
  int GetPlayerId() const { return m_playerId; }
  void SetPlayerId(int uniqueId) { m_playerId = uniqueId; }
  int GetCompanionId() const { return m_companionId; }
  void SetCompanionId(int uniqueId) { m_companionId = uniqueId; }
  int GetBossId() const { return m_bossId; }
  void SetBossId(int uniqueId) { m_bossId = uniqueId; }

 protected:
  float m_timeLimit = 0;
  float m_remainingTime = 0;
  SmartPtr<ActionMap> m_map;
  SmartPtr<ActionGameCamera> m_camera;
  SmartPtr<RoleDirector> m_roleDirector;

 private:
  bool m_running = false;
  int m_playerId = kNoObjectId;
  int m_companionId = kNoObjectId;
  int m_bossId = kNoObjectId;
};
