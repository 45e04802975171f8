/*
 * Judges a timed fight that ends early when the boss dies, and pays out its result. The boss's
 * death sets m_bossDead and sweeps away the remaining enemies, and Judge reads that flag before
 * the usual counts. ProcessReward banks the collected bones first and adds the clear bonus only
 * for a stage that was not failed.
 */
#include "qv_code/qv_game/gameplay/modes/qv_role_all_kill.h"

#include "framework/game/game_object_manager.h"
#include "framework/io/uri.h"
#include "qv_code/qv_game/data/music.h"
#include "qv_code/qv_game/managers/analytics.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_sound_manager.h"
#include "qv_code/qv_game/rules/stage_rewards.h"

PUMO_REGISTER(qvRoleAllKill);

void qvRoleAllKill::OnStart() {
  Super::OnStart();
  m_bossDead = false;
}

RoleState qvRoleAllKill::Judge() const {
  // The boss's death decides alone, even if some minions are still counted or the time has run
  // out.
  return IsBossPhase() && m_bossDead ? RoleState::ClearedByTarget : JudgeTimedFight();
}

void qvRoleAllKill::ProcessMsgNotifyDamage(const ActionGame::UINotifyDamage& notice) {
  if (notice.uniqueId == GetLevelMgr()->GetBossId() && notice.hpRatio <= 0) Start(kFinalBlow);
  Super::ProcessMsgNotifyDamage(notice);
}

void qvRoleAllKill::OnEnemyDead(const Game::GameObject& enemy) {
  Super::OnEnemyDead(enemy);
  if (enemy.GetUniqueId() != GetLevelMgr()->GetBossId()) return;
  m_bossDead = true;
  SweepEnemies(enemy);
}

// Those who go down with their boss leave their bones, but count as no kill and give no experience.
void qvRoleAllKill::SweepEnemies(const Game::GameObject& boss) {
  BaseGameFeature::GameObjectManager& objects = *BaseGameFeature::GameObjectManager::Instance();
  // The callback cannot break off the loop, so this flag turns the remaining visits into no-ops
  // once DropBones fails.
  bool sweeping = true;
  objects.ForEachGameObject([&](Game::GameObject& object) {
    if (!sweeping || !IsEnemy(object) || &object == &boss) return;
    // An enemy that was already looted drops nothing more but is still removed.
    sweeping = DropBones(object);
    if (sweeping) objects.RemoveGameObject(&object);
  });
}

void qvRoleAllKill::ProcessReward() {
  qvInfoResult& result = StageResult();
  // Set before PayForClear, which rates the stars by it. A limit of 120 with 45 left gives 75.
  result.ClearSec = GetLevelMgr()->GetTimeLimit() - GetLevelMgr()->GetRemainingTime();
  result.CollectBone = PlayerRecord().StageBone;
  GameInfo().AddTotalBone(result.CollectBone);

  const qvDataStage* stage = Levels().GetCurrentStage();
  const bool isClear = stage && GetRoleState() != RoleState::Failed;
  const int bonus = isClear ? PayForClear(*stage) : 0;
  Sounds().PlayBGM((isClear ? Music::kSuccess : Music::kFailure).Name(), false);
  // Reports both payments as one sum: 40 collected and a bonus of 25 are earned as 65.
  Analytics::Earn(AssetType::Bone, "stage_clear", result.CollectBone + bonus);
  PlayerRecord().SelectStageId = kNoKey;
}

int qvRoleAllKill::PayForClear(const qvDataStage& stage) {
  qvInfoResult& result = StageResult();
  result.Stars = StarsForClearTime(stage, result.ClearSec);
  // Depends on the stars, so it follows them.
  result.RewardBone = ClearBonusBones(stage, result.Stars);

  GameInfo().AddExp(stage.ClearBonusExp);
  GameInfo().AddTotalBone(result.RewardBone);
  GameInfo().ProcessAchievement(AchievementType::Stars, result.Stars);
  // The puzzle goes into the record only when AddPuzzle accepts it.
  if (!stage.RewardPuzzles.IsEmpty() && GameInfo().AddPuzzle(stage.RewardPuzzles.Front())) {
    PlayerRecord().RewardPuzzleIndex = stage.RewardPuzzles.Front();
  }
  GameInfo().CutSceneId = stage.CutSceneIndex;
  return result.RewardBone;
}
