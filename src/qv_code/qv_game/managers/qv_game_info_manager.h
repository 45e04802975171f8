#pragma once

#include "action/runtime/managers/game_info_manager.h"
#include "qv_code/qv_game/player/qv_info_result.h"
#include "qv_code/qv_game/player/qv_info_user.h"

/// Owns the player record and the result of the stage in play. Experience, achievements, currencies, items and puzzle
/// pieces are all granted and spent here. The caller saves afterwards, through `qvNetManager`.
class qvGameInfoManager : public GameInfoManager {
  PUMO_CLASS(qvGameInfoManager, GameInfoManager);
  PUMO_SINGLETON(qvGameInfoManager);

 public:
  void OnActivate() override;

  // The records, from activation on.
  qvInfoUser& GetUser() const { return *m_user; }
  qvInfoResult& GetResult() const { return *m_result; }
  /// Replaces all progress with that of a new player. The nickname stays.
  void SetupDefaultNewUser();

  // Experience and achievements. Both tell the current scene.
  void AddExp(int exp);
  /// Brings level and health up to date, grants the rewards of each level gained, refills the potions, tells the hero,
  /// and saves.
  void UpdateLevelUp();
  void ProcessAchievement(AchievementType kind, int amount);

  // Currencies. Spending expects that the caller has checked the balance.
  void AddStageBone(int amount);
  void AddTotalBone(int amount);
  void UseTotalBone(int cost);
  void AddRuby(int amount);
  void UseRuby(int cost);
  void AddToken(int amount);
  void AddGoldToken(int amount);

  // Things.
  /// Equipment goes into the inventory and a currency onto its balance. A full inventory swallows either.
  void AddItem(int itemKey);
  /// False for a piece that the player has already.
  bool AddPuzzle(int id);

  // The cut scene that is due, and the scene that follows it.
  void SetCutSCeneInfo(int index, const Util::String& sceneName);
  int CutSceneId = kNoKey;
  Util::String NextSceneName;

 private:
  void AddEquipment(int itemKey);

  SmartPtr<qvInfoUser> m_user;
  SmartPtr<qvInfoResult> m_result;
};

// Short ways to what most of the game needs.
inline qvGameInfoManager& GameInfo() { return *qvGameInfoManager::Instance(); }
inline qvInfoUser& PlayerRecord() { return GameInfo().GetUser(); }
inline qvInfoResult& StageResult() { return GameInfo().GetResult(); }
