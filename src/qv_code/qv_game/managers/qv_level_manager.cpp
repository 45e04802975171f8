/*
 * Builds the chosen stage and then drives it frame by frame. Loading takes the previous stage
 * down, makes the director that fits the stage's mode, then the camera and the physics world, and
 * last the map. Starting fills the stage through the director, sets the clock and begins the
 * music. From then on the view follows the hero each frame, while the director and the clock
 * advance only when the stage is running. Between stages the director, the camera and the map are
 * null, so the steps that use them test for that.
 */
#include "qv_code/qv_game/managers/qv_level_manager.h"

#include "action/messages/stage_messages.h"
#include "action/runtime/managers/physics_manager.h"
#include "action/runtime/world/action_world.h"
#include "framework/game/game_object.h"
#include "framework/io/log.h"
#include "qv_code/qv_game/gameplay/modes/qv_map.h"
#include "qv_code/qv_game/gameplay/modes/qv_map_infinite.h"
#include "qv_code/qv_game/gameplay/modes/qv_role_all_kill.h"
#include "qv_code/qv_game/gameplay/modes/qv_role_defence.h"
#include "qv_code/qv_game/gameplay/modes/qv_role_infinite.h"
#include "qv_code/qv_game/gameplay/modes/qv_role_tutorial.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_sound_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_scene/qv_scene_base.h"

namespace {

Engine::Node* CurrentSceneLayer() {
  const qvSceneBase* scene = qvSceneBase::Current();
  return scene ? scene->GetLayerBase() : nullptr;
}

// `None` and a value outside the enum both end in null, which `LoadStage` reports as a stage that
// cannot be played.
SmartPtr<RoleDirector> CreateDirector(RoleType mode) {
  switch (mode) {
    case RoleType::AllKill: return qvRoleAllKill::Create();
    case RoleType::Defence: return qvRoleDefence::Create();
    case RoleType::Infinite: return qvRoleInfinite::Create();
    case RoleType::Tutorial: return qvRoleTutorial::Create();
    case RoleType::None: break;
  }
  return nullptr;
}

void AnnounceStage() {
  ActionGame::NotifyLoadStage message;
  qvUtilManager::SendSceneMessage(message);
}

}  // namespace

PUMO_REGISTER(qvLevelManager);

void qvLevelManager::OnActivate() {
  Super::OnActivate();
  LoadStageData();
}

void qvLevelManager::OnFrame() {
  if (!HasStarted()) return;
  // The target is set before the camera updates, so the camera works with this frame's position.
  // Camera and map go on updating while the stage is stopped; only the director and the clock wait
  // for `IsRunning`.
  FollowPlayer();
  if (m_camera) m_camera->Update();
  if (m_map) m_map->Update();
  if (!IsRunning() || !m_roleDirector) return;

  const float dt = ActionWorld::FrameTime();
  // When `ProcessRole` returns true, the director's update is skipped and the clock stands still
  // for this frame.
  if (m_roleDirector->ProcessRole(dt)) return;
  m_roleDirector->Update(dt);
  // Nothing stops the clock at zero here: with 0.01 left and a frame of 0.03 it becomes -0.02.
  m_remainingTime -= dt;
}

void qvLevelManager::FollowPlayer() {
  const Game::GameObject* player = ActionWorld::FindObject(GetPlayerId());
  // Without a hero, the last known position and the camera's target stay as they were.
  if (!player) return;
  m_playerPosition = player->GetState().position;
  if (m_camera) m_camera->SetTarget(m_playerPosition);
}

void qvLevelManager::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  if (m_roleDirector) m_roleDirector->HandleMessage(message);
}

void qvLevelManager::LoadStageData() {
  qvResourceManager::Instance()->ReadScriptFromFile(qvDataWorld::kFileName, m_world);
  m_world->InitStages();
}

int qvLevelManager::CalcStageIndex() const {
  return WorldStageKey(PlayerRecord().SelectWorldIndex, PlayerRecord().SelectStageIndex);
}

int qvLevelManager::GetSelectedStageId() const {
  const int chosenById = PlayerRecord().SelectStageId;
  return chosenById != kNoKey ? chosenById : CalcStageIndex();
}

qvDataStage* qvLevelManager::GetStage(int id) const {
  const int key = id != kNoKey ? id : GetSelectedStageId();
  qvDataStage* stage = m_world->Find(key);
  if (!stage) g_error("qvLevelManager::GetStage - there is no stage %d", key);
  return stage;
}

bool qvLevelManager::LoadStage() {
  // Whatever comes of this, nothing of the stage before may run on.
  SetRunning(false);
  DestroyLevelObject();
  m_roleDirector = nullptr;

  // The id is kept even if the load fails below, so `GetCurrentStageId` then names the stage that
  // could not be built.
  m_stageId = GetSelectedStageId();
  const qvDataStage* stage = GetStage(m_stageId);
  if (!stage) return false;
  m_roleDirector = CreateDirector(stage->RollType);
  if (!m_roleDirector) {
    g_error("qvLevelManager::LoadStage - stage %d has the unknown mode %d", m_stageId,
            static_cast<int>(stage->RollType));
    return false;
  }
  PlayerRecord().StageBone = 0;
  m_roleDirector->SetLevelMgr(this);
  // This must come before `LoadMap`, which sets the map up in the new physics world, and before
  // the camera is used below.
  CreateLevelObject();

  if (stage->RollType == RoleType::Infinite) {
    LoadMap<qvMapInfinite>(*stage);
  } else {
    LoadMap<qvMap>(*stage);
    // The width is known only once the map is loaded. An endless map sets no such limit, neither
    // for the physics nor for the camera.
    PhysicsManager::Instance()->SetBlockBody(m_map->GetSizeX());
    m_camera->SetMaxBlock(m_map->GetSizeX());
  }
  return true;
}

template <class Map>
void qvLevelManager::LoadMap(const qvDataStage& stage) {
  const SmartPtr<Map> map = Map::Create();
  m_map = map;
  map->LoadMap(stage);
  map->OnActivate();
  // Physics comes last, when the map is loaded and active and `m_map` already points to it.
  PhysicsManager::Instance()->SetupMap();
}

void qvLevelManager::StartStage() {
  const qvDataStage* stage = GetCurrentStage();
  // A stage can exist without a director, namely after a load that met an unknown mode, so both
  // are tested.
  if (!stage || !m_roleDirector) return;
  m_roleDirector->SpawnCharacter(false);
  m_roleDirector->SpawnObject();
  m_roleDirector->SpawnTrigger();
  // The clock and the hero's position are set before the director starts, so that it never sees
  // those of the stage before.
  m_timeLimit = m_remainingTime = stage->LimitedTime;
  FollowPlayer();
  m_roleDirector->StartStage();
  AnnounceStage();
  Sounds().PlayBGM(stage->BGMFile);
}

void qvLevelManager::NextStage() {
  // Only the endless director has a next zone. In other modes the cast gives null and just the
  // announcement goes out.
  if (const auto endless = m_roleDirector.Downcast<qvRoleInfinite>()) endless->NextStage();
  AnnounceStage();
}

void qvLevelManager::CreateLevelObject() {
  m_camera = ActionGameCamera::Create();
  m_camera->OnActivate();
  PhysicsManager::Instance()->CreateWorld();
}

// The camera and the map may be null, so this also works before the first stage. Both are
// deactivated before their pointers are dropped.
void qvLevelManager::DestroyLevelObject() {
  PhysicsManager::Instance()->DestroyWorld();
  if (m_camera) m_camera->OnDeactivate();
  if (m_map) m_map->OnDeactivate();
  m_camera = nullptr;
  m_map = nullptr;
}

void qvLevelManager::StagePlay() {
  if (!m_roleDirector) return;
  SetRunning(true);
  m_roleDirector->SetRoleState(RoleState::Playing);
}

void qvLevelManager::BossPlay() {
  const auto director = m_roleDirector.Downcast<qvRoleDirector>();
  // The running flag is set only after this test, so a director of another kind leaves the stage
  // as it was.
  if (!director) return;
  SetRunning(true);
  director->SpawnBoss();
  director->SetBossPhase(true);
  director->SetRoleState(RoleState::Playing);
}

void qvLevelManager::GameStop() {
  if (m_roleDirector) m_roleDirector->ProcessReward();
}

RoleType qvLevelManager::GetRollType() const { return m_roleDirector ? m_roleDirector->GetRoleType() : RoleType::None; }

bool qvLevelManager::HaveBoss() const {
  const auto director = m_roleDirector.Downcast<qvRoleDirector>();
  return director && director->HaveBoss();
}

void qvLevelManager::AddChild(Engine::Node* node, float zOrder) {
  // The cast cuts towards zero, so 2.9 becomes 2 and -2.9 becomes -2. Without a current scene the
  // node is not added.
  if (Engine::Node* layer = CurrentSceneLayer()) layer->addChild(node, static_cast<int>(zOrder));
}

void qvLevelManager::RemoveChild(Engine::Node* node) {
  if (Engine::Node* layer = CurrentSceneLayer()) layer->removeChild(node);
}
