#pragma once

#include <span>

#include "action/messages/hud_messages.h"
#include "action/messages/stage_messages.h"
#include "action/runtime/world/role_director.h"
#include "framework/util/array.h"
#include "qv_code/qv_game/gameplay/modes/map_objects.h"

class qvDataCharacter;
struct ItemDrop;
struct qvDataCreateCharacter;
namespace Game {
class GameObject;
}

/// What the four stage modes share. It fills the stage from the map's objects, counts who is left, pays for kills, and
/// fails the stage when the hero dies.
///
/// A stage has a first phase against the map's enemies and may have a second against its boss. The verdict on a phase
/// stands until the level manager starts the next, whatever happens while the banner shows.
class qvRoleDirector : public RoleDirector {
  PUMO_CLASS(qvRoleDirector, RoleDirector);

 public:
  // The course of a stage.
  void OnStart() override;
  bool ProcessRole(float dt) override;
  void Update(float dt) override { m_elapsedTime += dt; }
  void HandleMessage(const SmartPtr<Messaging::Message>& message) override;

  // Filling the stage.
  void SpawnCharacter(bool playerOnly) override;
  void SpawnObject() override;
  void SpawnBoss() override;

  // The phases.
  bool HaveBoss() const;
  bool IsBossPhase() const { return m_bossPhase; }
  void SetBossPhase(bool bossPhase) { m_bossPhase = bossPhase; }
  int GetEnemiesAlive() const { return m_enemiesAlive; }
  int GetBossesAlive() const { return m_bossesAlive; }

 protected:
  /// The speed of the game, and for how many real seconds.
  struct SlowMotion {
    float rate;
    float seconds;
  };
  static constexpr SlowMotion kFinalBlow{0.2f, 3};
  static void Start(SlowMotion slowMotion);

  /// How the phase stands now.
  virtual RoleState Judge() const { return m_playerDead ? RoleState::Failed : RoleState::Playing; }
  /// For the modes with a clock. A clear beats the time-out and the hero's death in the same frame.
  RoleState JudgeTimedFight() const;

  // The hero.
  virtual void SetPlayerSkill(qvDataCreateCharacter* request);
  static void SetPlayerStrength(qvDataCreateCharacter* request);
  virtual void SetPlayer(int uniqueId);

  // Notices.
  virtual void ProcessMsgNotifyDamage(const ActionGame::UINotifyDamage& notice);
  /// Deals with the hero's death, and hands that of any other character to one of the two below.
  virtual void ProcessMsgNotifyDead(const ActionGame::NotifyDead& notice);
  virtual void ProcessMsgNotifyGameEvent(const ActionGame::NotifyGameEvent& notice);
  virtual void OnEnemyDead(const Game::GameObject& enemy);
  virtual void OnAllyDead(const Game::GameObject& /*ally*/) {}

  // Enemies. One that cannot be created has been reported, and is null.
  static bool IsEnemy(const Game::GameObject& object);
  /// Facing left, at level 1, with the skills of its row.
  static qvDataCreateCharacter DescribeEnemy(int key, const Math::float3& position);
  /// It makes its entrance, and gets the AI controller if its row names none.
  static Game::GameObject* SpawnWithEntrance(qvDataCreateCharacter request);
  void SpawnBossCharacter(int key, const Math::float3& position, bool isLeader);
  void CountDeath() { --(m_bossPhase ? m_bossesAlive : m_enemiesAlive); }

  // Spoils. These two report a character that has no key, and give false.
  /// Its bones and its experience.
  bool PayForKill(const Game::GameObject& enemy);
  /// Nobody drops them twice.
  bool DropBones(const Game::GameObject& enemy);
  virtual void SpawnItem(const Math::float3& position, const qvDataCharacter* character);
  static void Scatter(const Math::float3& position, const ItemDrop& drop);

  /// Those of the map's first piece.
  std::span<const MapObject> GetObjects() const { return GetMapObjects(GetFirstUnit()); }

  int m_enemiesAlive = 0;
  int m_bossesAlive = 0;    ///< With their minions.
  float m_elapsedTime = 0;  ///< Seconds of play.

 private:
  const ActionMapUnit* GetFirstUnit() const;
  void SpawnHero(qvDataCreateCharacter request);
  void SpawnCompanion(qvDataCreateCharacter request);

  bool m_bossPhase = false;
  bool m_playerDead = false;
  Util::Array<int> m_lootedIds;
};
