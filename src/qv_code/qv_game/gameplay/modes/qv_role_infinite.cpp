/*
 * Runs a stage as a chain of map zones laid end to end, and measures how far the hero gets.
 * SpawnZone opens the map of m_zone, fills it from its objects and a row of the spawn table, then
 * moves the physics block and the camera's limit to the zone's end. The boss's death removes the
 * barrier, and NextStage repeats the round one zone on. Map objects have positions local to their
 * zone, so enemies, obstacles and bosses are placed by adding the zone's start.
 */
#include "qv_code/qv_game/gameplay/modes/qv_role_infinite.h"

#include <algorithm>
#include <utility>

#include "action/data/random_mt.h"
#include "action/runtime/managers/physics_manager.h"
#include "action/runtime/world/action_world.h"
#include "framework/game/game_object_manager.h"
#include "framework/io/log.h"
#include "qv_code/qv_game/data/spawn_table.h"
#include "qv_code/qv_game/gameplay/modes/qv_map_infinite.h"
#include "qv_code/qv_game/managers/qv_data_create_character.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/rules/stage_rewards.h"

namespace {

/// Each enemy of a group stands up to this many pixels from the one before.
constexpr int kGroupStep = 300;
/// Pixels that a new enemy keeps from the ends of its zone, and from the barrier.
constexpr float kSpawnMargin = 150;

/// How far into a zone the hero can get from a point while its barrier, the last obstacle, stands.
float FindRoomEnd(const ActionMapUnit* unit, float fromX) {
  // Local to the zone. A later obstacle overwrites an earlier one, just as m_barrierId ends up
  // with the id of the last one created.
  float barrierX = 0;
  for (const MapObject& object : GetMapObjects(unit)) {
    if (GetObjectName(object) == MapObjectName::kObstacle) barrierX = GetBasePosition(object).x;
  }
  constexpr float kZoneEnd = qvMapInfinite::GetMapZoneWidth();
  // A barrier behind the point is no limit. With the barrier at 1800 in a longer zone, a point at
  // 500 gets 1800 and a point at 1900 gets the zone's end.
  return barrierX > fromX ? std::min(barrierX, kZoneEnd) : kZoneEnd;
}

}  // namespace

PUMO_REGISTER(qvRoleInfinite);

void qvRoleInfinite::OnStart() {
  Super::OnStart();
  m_zone = 0;
  m_startX = m_furthestX = 0;
  m_barrierId = kNoObjectId;
  m_outOfRoad = false;
}

void qvRoleInfinite::StartStage() {
  m_startX = m_furthestX = Levels().GetPlayerPosition().x;
  ReportDistance();
}

bool qvRoleInfinite::ProcessRole(float dt) {
  // Only a new furthest point is reported, so walking back neither lowers the score nor sends a
  // message.
  if (const float heroX = Levels().GetPlayerPosition().x; heroX > m_furthestX) {
    m_furthestX = heroX;
    ReportDistance();
  }
  return Super::ProcessRole(dt);
}

void qvRoleInfinite::ReportDistance() const {
  ActionGame::NotifyRoleEvent notice;
  notice.roleType = GetRoleType();
  notice.distance = static_cast<float>(GetScore());
  UtilManager::SendSceneMessage(notice);
}

void qvRoleInfinite::NextStage() {
  // Raised first, because SpawnZone reads it for the map, the offset and the new limits. Ending
  // the boss phase makes deaths count against m_enemiesAlive again.
  ++m_zone;
  SetRoleState(RoleState::Playing);
  SetBossPhase(false);
  SpawnZone();
}

void qvRoleInfinite::ProcessReward() {
  StageResult().Distance = static_cast<float>(GetScore());
  StageResult().RewardCount = m_zone;
  // Zones count from 0, so the number equals the zones passed: a run that ends in zone 3 pays 3
  // tokens, and one that ends in zone 0 pays none.
  if (m_zone >= 1) GameInfo().AddToken(m_zone);
  PlayerRecord().InfBestScore = std::max(PlayerRecord().InfBestScore, GetScore());
}

qvMapInfinite* qvRoleInfinite::GetEndlessMap() const { return dynamic_cast<qvMapInfinite*>(GetLevelMgr()->GetMap()); }

// Rows go by the map's oldest zone. A zone is filled while the hero is still in the one before, so row n gives the boss
// of zone n and the enemies of zone n + 1.
const qvDataSpawn* qvRoleInfinite::FindSpawnRow() const {
  const qvDataSpawnList& table = DesignTable<qvDataSpawnList>();
  int key = GetEndlessMap()->GetCurrentMapUnitIndex();
  // Past the table's end the last row repeats: with a last key of 20, index 25 reads row 20.
  if (table.Size() > 0) key = std::min(key, table.Rows.KeyAtIndex(table.Size() - 1));
  const qvDataSpawn* row = table.Find(key);
  if (!row) g_error("The spawn table has no row %d", key);
  return row;
}

void qvRoleInfinite::SpawnCharacter(bool) {
  SpawnZone();
  // Only zone 0 brings in the hero. NextStage calls SpawnZone directly, so he is not created
  // again.
  if (m_zone == 0) Super::SpawnCharacter(true);
}

void qvRoleInfinite::SpawnZone() {
  qvMapInfinite* map = GetEndlessMap();
  const ActionMapUnit* unit = map ? map->OpenZone(m_zone) : nullptr;
  if (!unit) {
    g_error("Zone %d of the endless run has no map", m_zone);
    // Judge turns this into a failed stage, since there is nowhere left to go.
    m_outOfRoad = true;
    return;
  }
  SpawnCharacterFromMap(unit, qvMapInfinite::GetZoneStart(m_zone));
  const float zoneEnd = qvMapInfinite::GetZoneStart(m_zone + 1);
  PhysicsManager::Instance()->SetBlockBody(zoneEnd);
  GetLevelMgr()->GetCamera()->SetMaxBlock(zoneEnd);
}

void qvRoleInfinite::SpawnCharacterFromMap(const ActionMapUnit* unit, float offsetX) {
  if (!unit->spawnGroup) return;
  for (const MapObject& object : GetMapObjects(unit)) {
    const std::string& type = GetObjectType(object).asString();
    const Math::float3 position = GetBasePosition(object);
    if (GetObjectName(object) == MapObjectName::kSpawnPoint && !type.empty()) {
      SpawnGroup(object, offsetX, FindRoomEnd(unit, position.x));
    } else if (GetObjectName(object) == MapObjectName::kObstacle) {
      m_barrierId = Spawner().CreateObstacle(position + Math::float3(offsetX, 0, 0), type)->GetUniqueId();
    }
  }
  g_printf("qvRoleInfinite::SpawnCharacterFromMap\n");
}

void qvRoleInfinite::SpawnGroup(const MapObject& point, float offsetX, float roomEnd) {
  const qvDataSpawn* row = FindSpawnRow();
  if (!row) return;
  const int entry = GetObjectType(point).asInt();
  const bool hasEntry = row->SpawnIndex.IsValidIndex(entry) && row->SpawnCount.IsValidIndex(entry);
  const Util::Array<int> keys = hasEntry ? SplitNumbers(row->SpawnIndex[entry]) : Util::Array<int>();
  if (keys.IsEmpty()) {
    g_error("The spawn table has nobody for the spawn points of type %d in zone %d", entry, m_zone);
    return;
  }

  Math::float3 place = GetBasePosition(point);
  for (int i = 0; i < row->SpawnCount[entry]; ++i) {
    const int key = keys[RandomMT::RandomNumberRange(0, keys.Size() - 1)];
    place.x += static_cast<float>(RandomMT::RandomNumberRange(-kGroupStep, kGroupStep));
    // The steps add up from one enemy to the next. With room up to 2000, a step of 250 from 1800
    // gives 2050, which is pulled back to 1850. The offset is added only afterwards, as these
    // bounds are local to the zone.
    place.x = std::max(std::min(place.x, roomEnd - kSpawnMargin), kSpawnMargin);
    const qvDataCreateCharacter request = DescribeEnemy(key, place + Math::float3(offsetX, 0, 0));
    // An enemy that could not be created is not counted, as no death would ever take it off the
    // count.
    if (Spawner().CreateCharacter(&request, nullptr)) ++m_enemiesAlive;
  }
}

void qvRoleInfinite::SpawnBoss() {
  qvMapInfinite* map = GetEndlessMap();
  if (!map) return;
  const Math::float3 offset(qvMapInfinite::GetZoneStart(m_zone), 0, 0);
  for (const MapObject& object : GetMapObjects(map->GetTiledMap(m_zone))) {
    if (GetObjectName(object) != MapObjectName::kZoneBoss) continue;
    const qvDataSpawn* row = FindSpawnRow();
    if (row && row->BossIndex != kNoKey) SpawnBossCharacter(row->BossIndex, GetBasePosition(object) + offset, true);
  }
}

void qvRoleInfinite::OnEnemyDead(const Game::GameObject& enemy) {
  if (enemy.GetUniqueId() != GetLevelMgr()->GetBossId()) {
    // During the boss phase the death of anyone but the boss still pays, but changes neither
    // count.
    if (!IsBossPhase()) --m_enemiesAlive;
    PayForKill(enemy);
    return;
  }
  --m_bossesAlive;
  // The exchange forgets the id, so one barrier is looked up only once. It is removed outright,
  // without the NotifyDestory that would make it fade.
  if (Game::GameObject* barrier = ActionWorld::FindObject(std::exchange(m_barrierId, kNoObjectId))) {
    BaseGameFeature::GameObjectManager::Instance()->RemoveGameObject(barrier);
  }
  SpawnClock(enemy.GetState().position);
}

void qvRoleInfinite::SpawnClock(const Math::float3& position) const { Scatter(position, ClockDrop(m_zone)); }
