/*
 * Runs what the stage modes share: it places the map's characters, counts enemies and bosses, and
 * turns messages into deaths, spoils and slow motion. OnStart zeroes the counts, so it has to come
 * before the spawning that raises them. HandleMessage passes a death on to OnAllyDead or
 * OnEnemyDead, which modes override, and ProcessRole asks the mode's Judge for a verdict. The ids
 * of player, companion and boss live in the level manager, where later messages are compared with
 * them.
 */
#include "qv_code/qv_game/gameplay/modes/qv_role_director.h"

#include <algorithm>

#include "action/data/action_util.h"
#include "action/data/blueprint_type.h"
#include "action/data/random_mt.h"
#include "action/messages/status_messages.h"
#include "action/runtime/components/cmp_status.h"
#include "action/runtime/managers/input_manager.h"
#include "action/runtime/states/state_names.h"
#include "action/runtime/world/action_map_unit.h"
#include "action/runtime/world/action_time_server.h"
#include "action/runtime/world/action_world.h"
#include "framework/io/log.h"
#include "qv_code/qv_game/data/character_table.h"
#include "qv_code/qv_game/gameplay/game_events.h"
#include "qv_code/qv_game/managers/qv_data_create_character.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/rules/stage_rewards.h"

namespace {

/// A monster's arrival.
const Engine::CodeName kEntranceState{Engine::CodeName::State, StateName::kSpawn, {BlueprintType::kFighter}};

constexpr const char* kDefaultEnemyController = "qvCmpAIController";

// Pixels from a kill within which its spoils appear.
constexpr int kScatterWidth = 30;
// Added to z only upwards, whereas the width goes to both sides.
constexpr int kScatterHeight = 20;

/// Null for an object without a status, or with a key that the table lacks.
const qvDataCharacter* FindCharacterRow(const Game::GameObject& object) {
  const CmpStatus* status = object.FindGameComponent<CmpStatus>();
  return status ? DesignTable<qvDataCharacterList>().Find(status->GetCharIndex()) : nullptr;
}

}  // namespace

PUMO_REGISTER(qvRoleDirector);

void qvRoleDirector::OnStart() {
  SetRoleState(RoleState::Playing);
  m_enemiesAlive = 0;
  m_bossesAlive = 0;
  m_elapsedTime = 0;
  m_bossPhase = false;
  m_playerDead = false;
  // Ids looted in an earlier run must not block the spoils of this one.
  m_lootedIds.Clear();
}

bool qvRoleDirector::ProcessRole(float) {
  // A verdict is final: Judge is not asked again once the state has left Playing.
  if (GetRoleState() == RoleState::Playing) SetRoleState(Judge());
  return GetRoleState() != RoleState::Playing;
}

RoleState qvRoleDirector::JudgeTimedFight() const {
  // Minions are counted with the boss, so by this rule all of them have to fall.
  if (m_bossPhase && m_bossesAlive <= 0) return RoleState::ClearedByTarget;
  if (!m_bossPhase && m_enemiesAlive <= 0) return RoleState::ClearedByKills;
  // Comes after the clears, so a last kill still wins when the time has just run out. Exactly zero
  // seconds left is not yet a failure.
  if (GetLevelMgr()->GetRemainingTime() < 0) return RoleState::Failed;
  // Named with its class to bypass the override. A mode whose Judge calls this method would
  // otherwise recurse without end.
  return qvRoleDirector::Judge();
}

const ActionMapUnit* qvRoleDirector::GetFirstUnit() const {
  ActionMap* map = GetLevelMgr()->GetMap();
  return map ? map->GetTiledMap(0) : nullptr;
}

bool qvRoleDirector::HaveBoss() const {
  // Minions alone do not make a boss stage.
  return std::ranges::any_of(GetObjects(),
                             [](const MapObject& object) { return GetObjectName(object) == MapObjectName::kBoss; });
}

void qvRoleDirector::SpawnCharacter(bool playerOnly) {
  const qvDataStage* stage = Levels().GetCurrentStage();
  if (!stage) return;
  for (const MapObject& object : GetObjects()) {
    const std::string_view name = GetObjectName(object);
    const bool isHero = name == MapObjectName::kPlayer;
    const bool isOther = name == MapObjectName::kCompanion || name == MapObjectName::kEnemy;
    // The player is placed in either case, and the others only when playerOnly is false. Other map
    // objects, bosses included, are left to their own methods.
    if (!isHero && (playerOnly || !isOther)) continue;
    const int key = ChooseCharacterKey(object, *GetFirstUnit()->tiledMap);
    // Keys start at 1, and anything lower means that nobody appears here.
    if (key < 1) continue;

    // Everyone starts out as an enemy, and SpawnHero and SpawnCompanion then change what differs.
    qvDataCreateCharacter request = DescribeEnemy(key, GetPosFromValue(object));
    request.Level = stage->ApplyLevel;
    request.BlueprintType = BlueprintOf(key);
    if (isHero) {
      SpawnHero(std::move(request));
    } else if (name == MapObjectName::kCompanion) {
      SpawnCompanion(std::move(request));
    } else if (Spawner().CreateCharacter(&request, nullptr)) {
      // Counted only when the character was really created, or the stage would wait for an enemy
      // that does not exist.
      ++m_enemiesAlive;
    }
  }
}

void qvRoleDirector::SpawnHero(qvDataCreateCharacter request) {
  request.Team = Team::Player;
  request.FlipX = false;
  // Also replaces the stage's level with the user's own, so it has to come before the creation.
  SetPlayerSkill(&request);
  const Game::GameObject* hero = Spawner().CreateCharacter(&request, &PlayerRecord().BaseStatus);
  if (hero) SetPlayer(hero->GetUniqueId());
}

void qvRoleDirector::SpawnCompanion(qvDataCreateCharacter request) {
  request.Team = Team::Player;
  Game::GameObject* companion = Spawner().CreateCharacter(&request, nullptr);
  if (!companion) return;
  // Deaths and slow motion recognise the companion by this id.
  GetLevelMgr()->SetCompanionId(companion->GetUniqueId());

  const DataStatus training = qvInfoStatList::GetBonus(PlayerRecord().Stats->ZiziList);
  ActionGame::AddStatus bonus;
  bonus.status = &training;
  companion->SendMsg(bonus);
}

void qvRoleDirector::SetPlayerSkill(qvDataCreateCharacter* request) {
  const qvInfoUser& user = PlayerRecord();
  for (int tree = 0; tree < kSkillTreeCount; ++tree) {
    const int slotKey = user.EqusipedSkillSlot[tree];
    if (slotKey == kNoKey) continue;
    qvInfoSkillSlot* slot = user.SkillSlots->Find(slotKey);
    if (!slot) g_error("The equipped skill slot %d does not exist", slotKey);
    // A slot that is equipped but not bought is left out. Slots are filed under their tree, so
    // trees without one leave a gap instead of shifting the rest.
    if (slot && slot->IsBuy) request->SkillSlots.Add(tree, slot);
  }
  SetPlayerStrength(request);
}

void qvRoleDirector::SetPlayerStrength(qvDataCreateCharacter* request) {
  const qvInfoUser& user = PlayerRecord();
  request->Level = user.UserLevel;
  request->LevelStatus = user.LevelStatus;
  request->ItemStatus = user.ItemStatus;
}

void qvRoleDirector::SetPlayer(int uniqueId) {
  GetLevelMgr()->SetPlayerId(uniqueId);
  // Clearing the player is not announced to the scene.
  if (uniqueId == kNoObjectId) return;
  ActionGame::NotifySetPlayer notice;
  notice.uniqueId = uniqueId;
  UtilManager::SendSceneMessage(notice);
}

void qvRoleDirector::SpawnObject() {
  for (const MapObject& object : GetObjects()) {
    if (GetObjectName(object) != MapObjectName::kObstacle) continue;
    Spawner().CreateObstacle(GetPosFromValue(object), GetObjectType(object).asString());
  }
}

void qvRoleDirector::SpawnBoss() {
  for (const MapObject& object : GetObjects()) {
    const std::string_view name = GetObjectName(object);
    if (name != MapObjectName::kBoss && name != MapObjectName::kMinion) continue;
    // The object's type names the character, and the spawn type is the fallback. When both are
    // empty the object is skipped.
    const bool hasType = !GetObjectType(object).asString().empty();
    const Engine::Value& key = hasType ? GetObjectType(object) : object.get(MapObjectKey::kSpawnType);
    if (!key.asString().empty()) SpawnBossCharacter(key.asInt(), GetPosFromValue(object), name == MapObjectName::kBoss);
  }
}

void qvRoleDirector::SpawnBossCharacter(int key, const Math::float3& position, bool isLeader) {
  const Game::GameObject* boss = SpawnWithEntrance(DescribeEnemy(key, position));
  if (!boss) return;
  // Minions get no id and no announcement, but they do join the count below.
  if (isLeader) {
    GetLevelMgr()->SetBossId(boss->GetUniqueId());
    ActionGame::NotifyBoss notice;
    // The scene is told the character key, while the level manager keeps the id of the object.
    notice.bossId = key;
    UtilManager::SendSceneMessage(notice);
  }
  ++m_bossesAlive;
}

bool qvRoleDirector::IsEnemy(const Game::GameObject& object) {
  return object.GetKind() == ObjectKind::Character && object.GetTeam() == Team::Enemy;
}

qvDataCreateCharacter qvRoleDirector::DescribeEnemy(int key, const Math::float3& position) {
  qvDataCreateCharacter request;
  request.CharIndex = key;
  request.Position = position;
  request.Team = Team::Enemy;
  request.FlipX = true;
  request.MakeSkillSlots(key);
  return request;
}

Game::GameObject* qvRoleDirector::SpawnWithEntrance(qvDataCreateCharacter request) {
  request.DefaultCtrlClass = kDefaultEnemyController;
  Game::GameObject* enemy = Spawner().CreateCharacter(&request, nullptr);
  // The state can be sent only once the object exists, so the entrance follows the creation.
  if (enemy) ActionUtil::SendMsgChangeState(enemy, kEntranceState.Name());
  return enemy;
}

// Messages of other types are ignored.
void qvRoleDirector::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  if (const auto* death = message->As<ActionGame::NotifyDead>()) {
    ProcessMsgNotifyDead(*death);
  } else if (const auto* damage = message->As<ActionGame::UINotifyDamage>()) {
    ProcessMsgNotifyDamage(*damage);
  } else if (const auto* event = message->As<ActionGame::NotifyGameEvent>()) {
    ProcessMsgNotifyGameEvent(*event);
  }
}

void qvRoleDirector::Start(SlowMotion slowMotion) {
  ActionTimeServer::Instance()->SetDeltaRate(slowMotion.rate, slowMotion.seconds);
}

void qvRoleDirector::ProcessMsgNotifyDamage(const ActionGame::UINotifyDamage& notice) {
  constexpr SlowMotion kFriendFalls{0.3f, 2};
  const LevelManager& level = *GetLevelMgr();
  const bool isFriend = notice.uniqueId == level.GetPlayerId() || notice.uniqueId == level.GetCompanionId();
  // Damage that leaves some health has no effect here.
  if (isFriend && notice.hpRatio <= 0) Start(kFriendFalls);
}

void qvRoleDirector::ProcessMsgNotifyGameEvent(const ActionGame::NotifyGameEvent& notice) {
  constexpr SlowMotion kHeavyBlow{0.2f, 0.3f};
  if (notice.eventName == GameEvent::kSlowMotion) Start(kHeavyBlow);
}

void qvRoleDirector::ProcessMsgNotifyDead(const ActionGame::NotifyDead& notice) {
  // The notice carries only an id, so the object must still be in the world for its kind, team and
  // position to be read.
  const Game::GameObject* dead = ActionWorld::FindObject(notice.uniqueId);
  if (!dead) {
    g_error("ActionGame::NotifyDead Invalid Target Id %d", notice.uniqueId);
    return;
  }
  // Handled before the team check, so the player's death never reaches OnAllyDead.
  if (notice.uniqueId == GetLevelMgr()->GetPlayerId()) {
    m_playerDead = true;
    // With the id cleared, later notices are no longer taken for the player's.
    SetPlayer(kNoObjectId);
    InputManager::Instance()->RemoveAllListener();
    return;
  }
  // Obstacles and other objects can die too, but they count for neither side.
  if (dead->GetKind() != ObjectKind::Character) return;
  if (dead->GetTeam() == Team::Player) {
    // A companion's death is not a kill: counting it would clear a stage with an enemy still standing, and pay for her.
    OnAllyDead(*dead);
  } else {
    OnEnemyDead(*dead);
  }
}

void qvRoleDirector::OnEnemyDead(const Game::GameObject& enemy) {
  // Comes before the payment, so that an enemy whose data is invalid still counts as dead and
  // cannot hold up the clear.
  CountDeath();
  if (PayForKill(enemy)) GameInfo().ProcessAchievement(AchievementType::Kills, 1);
}

bool qvRoleDirector::PayForKill(const Game::GameObject& enemy) {
  // False means only that the enemy has a status without a character, in which case it gives no
  // experience and no achievement.
  if (!DropBones(enemy)) return false;
  if (const qvDataCharacter* row = FindCharacterRow(enemy)) GameInfo().AddExp(row->GiveExp);
  return true;
}

bool qvRoleDirector::DropBones(const Game::GameObject& enemy) {
  const CmpStatus* status = enemy.FindGameComponent<CmpStatus>();
  // Nothing to drop is still a success: an object without a status, or one whose spoils are
  // already out, returns true.
  if (!status || m_lootedIds.Contains(enemy.GetUniqueId())) return true;
  if (status->GetCharIndex() == CmpStatus::kNoCharacter) {
    g_error("qvRoleDirector::ProcessMsgNotifyDead - Invalid Data Index\n");
    return false;
  }
  // Noted before the table lookup, so a character that the table lacks is reported once and not on
  // a second call.
  m_lootedIds.Append(enemy.GetUniqueId());
  const qvDataCharacter* row = FindCharacterRow(enemy);
  if (!row) g_error("Character %d is not in the character table", status->GetCharIndex());
  // A character worth less than one bone drops nothing.
  if (row && row->GiveBone >= 1) SpawnItem(enemy.GetState().position, row);
  return true;
}

void qvRoleDirector::SpawnItem(const Math::float3& position, const qvDataCharacter* character) {
  // BoneDrops splits the amount into kinds of item, each with its own count.
  for (const ItemDrop& drop : BoneDrops(character->GiveBone)) Scatter(position, drop);
}

void qvRoleDirector::Scatter(const Math::float3& position, const ItemDrop& drop) {
  for (int i = 0; i < drop.count; ++i) {
    Math::float3 place = position;
    // A kill at x = 500, z = 0 scatters its items between x 470 and 530 and z 0 and 20, with a
    // fresh draw for each item so that they do not pile up.
    place.x += static_cast<float>(RandomMT::RandomNumberRange(-kScatterWidth, kScatterWidth));
    place.z += static_cast<float>(RandomMT::RandomNumberRange(0, kScatterHeight));
    Spawner().CreateItem(place, drop.animName, drop.item);
  }
}
