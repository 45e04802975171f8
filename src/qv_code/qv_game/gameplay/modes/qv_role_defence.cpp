/*
 * Sends in attackers by a timetable and judges the fight by the companion's survival. OnStart
 * builds m_waves from the defence tables, SpawnCharacter collects the map's tagged spawn points,
 * and Update matches the two as waves fall due. The stage is cleared once no wave is pending and
 * no enemy is alive. The number shown to the player covers attackers still to come, so it is
 * corrected when one cannot be spawned.
 */
#include "qv_code/qv_game/gameplay/modes/qv_role_defence.h"

#include <algorithm>

#include "action/data/random_mt.h"
#include "framework/game/game_object.h"
#include "framework/io/log.h"
#include "qv_code/qv_game/data/item_tables.h"
#include "qv_code/qv_game/managers/qv_data_create_character.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/rules/stage_rewards.h"

namespace {

/// Seconds between two attackers.
constexpr float kSpawnGap = 0.2f;
// An attacker appears up to this many steps of so many pixels beside its spawn point.
constexpr int kSpreadSteps = 2;
// The offsets are multiples of this, from -140 to 140.
constexpr int kSpreadStep = 70;

// Points that lack one of the wave keys are ignored.
bool IsWaveSpawnPoint(const MapObject& object) {
  return GetObjectName(object) == MapObjectName::kSpawnPoint &&
         std::ranges::all_of(MapObjectKey::kWaveSpawnPoint, [&](const char* key) { return object.has(key); });
}

}  // namespace

PUMO_REGISTER(qvRoleDefence);

void qvRoleDefence::OnStart() {
  Super::OnStart();
  MakeSpawnData();
}

void qvRoleDefence::OnEnd() {
  m_spawnPoints.Clear();
  Super::OnEnd();
}

void qvRoleDefence::MakeSpawnData() {
  const qvDataStage* stage = Levels().GetCurrentStage();
  if (!stage || stage->StageData.IsEmpty()) return;
  m_defenceKey = stage->StageData.AsInt();

  const qvDataDefenceStage* timetable = DesignTable<qvDataDefenceStageList>().Find(m_defenceKey);
  const qvDataDefenceList::Attackers* attackers = DesignTable<qvDataDefenceList>().Find(m_defenceKey);
  if (!timetable || !attackers) g_error("Defence %d is missing from the defence tables", m_defenceKey);
  // A missing attacker list still yields a plan, made from an empty list.
  if (timetable) m_waves = PlanWaves(*timetable, attackers ? *attackers : qvDataDefenceList::Attackers());
  m_scheduledTotal = CountAttackers(m_waves);
  ReportEnemiesLeft();
}

// The argument is ignored: the companion is needed here, so the map's other characters are placed
// with the player.
void qvRoleDefence::SpawnCharacter(bool) {
  ReadSpawnPoints();
  Super::SpawnCharacter(false);
}

void qvRoleDefence::ReadSpawnPoints() {
  for (const MapObject& object : GetObjects()) {
    if (!IsWaveSpawnPoint(object)) continue;
    m_spawnPoints.Add(object.get(MapObjectKey::kSpawnTag).asString(),
                      {GetPosFromValue(object), object.get(MapObjectKey::kFlipX).asBool()});
  }
}

void qvRoleDefence::Update(float dt) {
  Super::Update(dt);
  m_timeSinceSpawn += dt;
  // Holds back the next attacker even when its wave is overdue.
  if (m_timeSinceSpawn < kSpawnGap) return;
  // A wave that is used up is erased and the next is tried in the same call. The front wave blocks
  // those behind it: with ten attackers due at 10 and more at 11, the second wave cannot begin
  // before about 12.
  while (!m_waves.IsEmpty() && static_cast<float>(m_waves.KeyAtIndex(0)) <= m_elapsedTime) {
    stSpawnData& wave = m_waves.ValueAtIndex(0);
    if (!wave.characters.IsEmpty()) return SpawnNextOf(wave);
    m_waves.EraseAtIndex(0);
  }
}

void qvRoleDefence::SpawnNextOf(stSpawnData& wave) {
  const int key = wave.characters.Front();
  // Taken off the list before the spawn is tried, so an attacker that fails is not tried again.
  wave.characters.EraseIndex(0);
  m_timeSinceSpawn = 0;
  if (SpawnAttacker(key, wave.tag)) {
    ++m_enemiesAlive;
  } else {
    // An attacker that never came cannot be killed, and would otherwise keep the displayed number
    // from reaching zero.
    --m_scheduledTotal;
    ReportEnemiesLeft();
  }
}

bool qvRoleDefence::SpawnAttacker(int key, const Util::String& tag) {
  const qvSpawnPoint* point = m_spawnPoints.Find(tag);
  if (!point) {
    g_error("The map of defence %d has no spawn point \"%s\"", m_defenceKey, tag.AsCharPtr());
    return false;
  }
  qvDataCreateCharacter request = DescribeEnemy(key, point->position);
  request.Position.x += static_cast<float>(RandomMT::RandomNumberRange(-kSpreadSteps, kSpreadSteps) * kSpreadStep);
  // Replaces the direction that DescribeEnemy sets for enemies in general.
  request.FlipX = point->flipX;
  return SpawnWithEntrance(std::move(request)) != nullptr;
}

RoleState qvRoleDefence::Judge() const {
  // Tested before the companion, so if she and the last enemy are both dead at this check, the
  // stage is cleared.
  if (m_waves.IsEmpty() && m_enemiesAlive == 0) return RoleState::ClearedByKills;
  return m_allyDead ? RoleState::Failed : Super::Judge();
}

void qvRoleDefence::OnAllyDead(const Game::GameObject& ally) {
  // Other allies may fall without ending the fight.
  if (ally.GetUniqueId() == GetLevelMgr()->GetCompanionId()) m_allyDead = true;
}

void qvRoleDefence::OnEnemyDead(const Game::GameObject&) {
  // The base handler is not called, as it would drop bones and give experience.
  CountDeath();
  if (!IsBossPhase()) ++m_killedCount;
  ReportEnemiesLeft();
  GameInfo().ProcessAchievement(AchievementType::Kills, 1);
}

void qvRoleDefence::ReportEnemiesLeft() const {
  ActionGame::NotifyRoleEvent notice;
  notice.roleType = GetRoleType();
  // With 12 scheduled and 5 killed this sends 7, whether or not those 7 have appeared yet.
  notice.count = m_scheduledTotal - m_killedCount;
  UtilManager::SendSceneMessage(notice);
}

void qvRoleDefence::ProcessReward() {
  const qvDataStage* stage = Levels().GetCurrentStage();
  qvInfoResult& result = StageResult();
  // Set even after a failure, when only the count stays zero.
  result.RewardItem = stage ? ChallengeRewardItem(*stage) : kNoKey;
  const qvDataItem* prize = DesignTable<qvDataItemList>().Find(result.RewardItem);
  if (!prize) g_error("The reward of defence %d, item %d, does not exist", m_defenceKey, result.RewardItem);

  result.IsClear = GetRoleState() == RoleState::ClearedByKills;
  result.RewardCount = result.IsClear && prize ? prize->ItemCount : 0;
  if (!result.IsClear) return;

  const ChallengeProgress progress = ClearChallenge(PlayerRecord().Worlds->ChallengeList, m_defenceKey);
  if (progress == ChallengeProgress::FirstClear) GameInfo().ProcessAchievement(AchievementType::ChallengesCleared, 1);
  // Synchronised only when the clear changed the challenge list.
  if (progress != ChallengeProgress::None) Account().SyncWorlds();
}
