/*
 * Keeps the game's objects in an ordered list and an id map, and passes the manager's hooks on to
 * those that are active. A normal removal is only queued; the end of the frame carries the queue
 * out, then compacts both containers. An immediate removal empties the object's entries but leaves
 * them in place, because a walk by index may be under way. Code that reads either container must
 * therefore expect null.
 */
#include "framework/game/game_object_manager.h"

#include <utility>

#include "framework/game/game_server.h"
#include "framework/io/log.h"

namespace BaseGameFeature {

using Game::GameObject;

PUMO_REGISTER(GameObjectManager);

void GameObjectManager::AttachGameObject(const SmartPtr<GameObject>& object) {
  m_objects.Append(object);
  m_objectsById.Add(object->GetUniqueId(), object.Get());
  // Listed before activation, so its components can already find it by id.
  object->OnActivate();

  const Game::GameServer* server = Game::GameServer::Instance();
  if (server && server->HasStarted()) {
    object->OnLoad();
    object->OnStart();
  }
}

void GameObjectManager::RemoveGameObject(const SmartPtr<GameObject>& object) {
  if (m_inCleanup) {
    g_dbgout("GameObjectManager is in clean up process : remove game object id:%d is ignored\n", object->GetUniqueId());
    return;
  }
  // Queue before marking: DeleteGameObject passes over an object that is already pending.
  DeleteGameObject(object);
  object->MarkRemovePending();
}

void GameObjectManager::RemoveGameObject(int uniqueId) {
  if (GameObject* object = FindGameObject(uniqueId)) {
    RemoveGameObject(object);
  } else {
    g_error("RemoveGameObject failed : invalid unique id index");
  }
}

void GameObjectManager::DeleteGameObject(const SmartPtr<GameObject>& object) {
  if (!object->IsRemovePending()) m_delayedRemovals.Append(object);
}

void GameObjectManager::RemoveGameObjectImmediate(SmartPtr<GameObject> object) {
  // An object queued twice through DeleteGameObject ends here the second time.
  if (!object || !FindGameObject(object->GetUniqueId())) return;
  object->OnDeactivate();

  // Looked up only now: its components may have changed the list as they went.
  const int index = m_objects.FindIndex(object);
  // A component that removed the object again during OnDeactivate may have emptied both entries
  // already.
  if (index < 0) return;
  // Erasing would shift the list: in a walk at i = 2, old entry 3 would become entry 2 and be
  // skipped when i goes to 3.
  m_objects[index] = nullptr;
  m_objectsById[object->GetUniqueId()] = nullptr;
}

void GameObjectManager::RemoveGameObjectImmediate(int uniqueId) {
  if (GameObject* object = FindGameObject(uniqueId)) {
    RemoveGameObjectImmediate(object);
  } else {
    g_error("RemoveGameObjectImmediate failed : invalid unique id index");
  }
}

void GameObjectManager::Cleanup() {
  // The old value is put back at the end, so a nested cleanup does not lift the guard of the outer
  // one.
  const bool wasInCleanup = std::exchange(m_inCleanup, true);
  m_delayedRemovals.Clear();
  // The size is read anew each turn, so objects attached during the cleanup go too.
  for (int i = 0; i < m_objects.Size(); ++i) {
    if (const SmartPtr<GameObject> object = m_objects[i]) {
      RemoveGameObjectImmediate(object);
      object->MarkRemovePending();
    }
  }
  m_objects.Clear();
  m_objectsById.Clear();
  m_inCleanup = wasInCleanup;
}

GameObject* GameObjectManager::FindGameObject(int uniqueId) const {
  GameObject* const* object = m_objectsById.Find(uniqueId);
  return object ? *object : nullptr;
}

GameObject* GameObjectManager::GetGameObjectByUniqueId(int uniqueId) const {
  GameObject* object = FindGameObject(uniqueId);
  // An id whose object has left but whose entry is not yet compacted gives null without a report.
  if (!object && !m_objectsById.Contains(uniqueId)) g_error("GameObjectManager::GetGameObjectByUniqueId \n");
  return object;
}

bool GameObjectManager::IsGameObjectInDelayedJobs(const SmartPtr<GameObject>& object) const {
  return m_delayedRemovals.Contains(object);
}

void GameObjectManager::Broadcast(const SmartPtr<Messaging::Message>& message) const {
  ForEachGameObject([&message](GameObject& object) { object.SendMsg(message); });
}

void GameObjectManager::OnDeactivate() {
  Cleanup();
  Manager::OnDeactivate();
}

void GameObjectManager::OnBeginFrame() { CallActiveObjects(&GameObject::OnBeginFrame); }

void GameObjectManager::OnFrame() { CallActiveObjects(&GameObject::OnFrame); }

void GameObjectManager::OnEndFrame() {
  CallActiveObjects(&GameObject::OnEndFrame);
  HandleDelayedJobs();
}

void GameObjectManager::OnLoad() {
  CallActiveObjects(&GameObject::OnLoad);
  Manager::OnLoad();
}

void GameObjectManager::OnSave() {
  CallActiveObjects(&GameObject::OnSave);
  Manager::OnSave();
}

void GameObjectManager::OnStart() {
  Manager::OnStart();
  StartEntities();
}

void GameObjectManager::StartEntities() { CallActiveObjects(&GameObject::OnStart); }

void GameObjectManager::HandleDelayedJobs() {
  // Entries emptied by immediate removals alone stay until a later frame has something queued.
  if (m_delayedRemovals.IsEmpty()) return;
  for (int i = 0; i < m_delayedRemovals.Size(); ++i) RemoveGameObjectImmediate(m_delayedRemovals[i]);
  m_delayedRemovals.Clear();
  RemoveNullEntriesFromArrays();
}

void GameObjectManager::RemoveNullEntriesFromArrays() {
  m_objects.EraseIf([](const SmartPtr<GameObject>& object) { return !object; });
  // Backwards, so an erase moves no entry that is still to be checked.
  for (int i = m_objectsById.Size() - 1; i >= 0; --i) {
    if (!m_objectsById.ValueAtIndex(i)) m_objectsById.EraseAtIndex(i);
  }
}

void GameObjectManager::CallActiveObjects(void (GameObject::*hook)()) {
  for (int i = 0; i < m_objects.Size(); ++i) {
    // The copy keeps alive an object that removes itself at once.
    const SmartPtr<GameObject> object = m_objects[i];
    if (object && object->IsActive()) (object.Get()->*hook)();
  }
}

}  // namespace BaseGameFeature
