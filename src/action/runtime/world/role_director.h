#pragma once

#include "action/data/role_type.h"
#include "framework/core/ref_count.h"
#include "framework/messaging/message.h"

class LevelManager;

/// The base of the stage modes. A director fills the stage, watches the fight and says when it is won or lost. This one
/// does nothing, and never ends a stage.
class RoleDirector : public Core::RefCount {
  PUMO_CLASS(RoleDirector, Core::RefCount);

 public:
  // With the game server. By OnEnd the map and the camera are gone.
  virtual void OnStart() {}
  virtual void OnEnd() {}

  // The course of a stage.
  virtual void StartStage() {}
  virtual void EndStage() {}
  /// Judges the stage, in every frame while it runs. With false it goes on, and Update follows.
  virtual bool ProcessRole(float /*dt*/) { return false; }
  virtual void Update(float /*dt*/) {}
  virtual void ProcessReward() {}

  // Filling the stage.
  virtual void SpawnCharacter(bool /*playerOnly*/) {}
  virtual void SpawnObject() {}
  virtual void SpawnTrigger() {}
  virtual void SpawnBoss() {}

  /// Gets all that is sent to the level manager.
  virtual void HandleMessage(const SmartPtr<Messaging::Message>& /*message*/) {}

  RoleType GetRoleType() const { return m_roleType; }
  RoleState GetRoleState() const { return m_roleState; }
  void SetRoleState(RoleState state) { m_roleState = state; }
  LevelManager* GetLevelMgr() const { return m_levelManager; }
  void SetLevelMgr(LevelManager* manager) { m_levelManager = manager; }

 protected:
  RoleType m_roleType = RoleType::None;

 private:
  RoleState m_roleState = RoleState::Playing;
  LevelManager* m_levelManager = nullptr;
};
