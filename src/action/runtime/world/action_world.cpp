/*
 * Gives actors free functions in place of the managers. Each call looks its manager up afresh and
 * keeps no pointer, so a manager may come or go between two calls. Queries turn a missing manager
 * into a neutral answer, and commands drop their work.
 */
#include "action/runtime/world/action_world.h"

#include "action/runtime/managers/level_manager.h"
#include "action/runtime/managers/sound_manager.h"
#include "action/runtime/managers/util_manager.h"
#include "framework/game/game_object_manager.h"
#include "framework/game/time_server.h"

namespace ActionWorld {
namespace {

/// What the manager answers, or `fallback` when there is none.
template <class Manager, class Result>
Result Ask(Result (Manager::*question)() const, Result fallback = {}) {
  // Both template types are deduced from the member function's pointer, so a new query needs to
  // name only the getter.
  const Manager* manager = Manager::Instance();
  return manager ? (manager->*question)() : fallback;
}

}  // namespace

// Without a time server this is 0, so movement that is multiplied by it stands still.
float FrameTime() { return Ask(&Game::TimeServer::GetFrameTime); }

float Time() { return Ask(&Game::TimeServer::GetTime); }

bool IsRunning() { return Ask(&LevelManager::IsRunning); }

ActionMap* Map() { return Ask(&LevelManager::GetMap); }

ActionGameCamera* Camera() { return Ask(&LevelManager::GetCamera); }

// The id for no object is passed explicitly, since the default fallback for an int would be 0.
int PlayerId() { return Ask(&LevelManager::GetPlayerId, kNoObjectId); }

int BossId() { return Ask(&LevelManager::GetBossId, kNoObjectId); }

Game::GameObject* FindObject(int uniqueId) {
  const auto* objects = BaseGameFeature::GameObjectManager::Instance();
  return objects ? objects->FindGameObject(uniqueId) : nullptr;
}

bool IsObstacle(int uniqueId) {
  const Game::GameObject* object = FindObject(uniqueId);
  // An id that finds nothing counts as no obstacle.
  return object && object->GetKind() == ObjectKind::Obstacle;
}

void SendToLevel(const SmartPtr<Messaging::Message>& message) {
  // Without a level manager the message is dropped, not kept for later.
  if (LevelManager* level = LevelManager::Instance()) level->SendMsg(message);
}

void PlaySound(const Util::String& name) {
  SoundManager* sound = SoundManager::Instance();
  if (sound && !name.IsEmpty()) sound->PlayDataFX(name);
}

void ShowEffect(const Util::String& name, const Math::float3& position, Team team) {
  UtilManager* util = UtilManager::Instance();
  if (util && !name.IsEmpty()) util->CreateEffect(position, name, team);
}

}  // namespace ActionWorld
