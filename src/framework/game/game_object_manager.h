#pragma once

#include "framework/core/singleton.h"
#include "framework/core/smart_ptr.h"
#include "framework/game/game_object.h"
#include "framework/game/manager.h"
#include "framework/util/array.h"
#include "framework/util/map.h"

namespace BaseGameFeature {

/// Owns every game object that is in the game and runs their frames, in the order in which they were attached.
///
/// Objects leave only at the end of this manager's end-frame call, so a plain pointer to one is good until then. To
/// know an object for longer, keep its unique id.
class GameObjectManager : public Game::Manager {
  PUMO_CLASS(GameObjectManager, Game::Manager);
  PUMO_SINGLETON(GameObjectManager);

 public:
  /// Activates the object and, during play, loads and starts it. Attached in mid-pass, it runs in that pass.
  void AttachGameObject(const SmartPtr<Game::GameObject>& object);

  // The usual way out. The object goes on until the end of the frame; asking twice does no harm.
  void RemoveGameObject(const SmartPtr<Game::GameObject>& object);
  void RemoveGameObject(int uniqueId);
  /// The same without marking the object as pending.
  void DeleteGameObject(const SmartPtr<Game::GameObject>& object);

  // These deactivate the object at once, and leave an empty entry in the list until the next compaction.
  void RemoveGameObjectImmediate(SmartPtr<Game::GameObject> object);
  void RemoveGameObjectImmediate(int uniqueId);
  void DeactivateGameObject(const SmartPtr<Game::GameObject>& object) { RemoveGameObjectImmediate(object); }
  void DeleteGameObjectImmediate(const SmartPtr<Game::GameObject>& object) { RemoveGameObjectImmediate(object); }

  /// Removes every object at once.
  void Cleanup();

  // Finding objects.
  /// Null for an id that is not in the game, which is no error: for targets that may have died.
  Game::GameObject* FindGameObject(int uniqueId) const;
  /// The same, but reports an id that it does not know.
  Game::GameObject* GetGameObjectByUniqueId(int uniqueId) const;
  bool ExistsGameObjectByUniqueId(int uniqueId) const { return FindGameObject(uniqueId) != nullptr; }
  /// Entries can be empty, and attaching moves the array. Prefer ForEachGameObject.
  const Util::Array<SmartPtr<Game::GameObject>>& GetGameObjects() const { return m_objects; }
  bool HasActiveEntities() const { return !m_objects.IsEmpty(); }
  bool IsGameObjectInDelayedJobs(const SmartPtr<Game::GameObject>& object) const;

  /// Calls `visit(GameObject&)` for each object that is in the game now. It may attach and remove objects; those that
  /// it attaches are not visited.
  template <class Visit>
  void ForEachGameObject(Visit visit) const {
    for (int i = 0, count = m_objects.Size(); i < count && i < m_objects.Size(); ++i) {
      if (const SmartPtr<Game::GameObject> object = m_objects[i]) visit(*object);
    }
  }
  /// Sends the message to every object.
  void Broadcast(const SmartPtr<Messaging::Message>& message) const;

  void OnDeactivate() override;
  void OnBeginFrame() override;
  void OnFrame() override;
  void OnEndFrame() override;
  void OnLoad() override;
  void OnSave() override;
  void OnStart() override;

  void StartEntities();
  /// No object waits for a trigger: all that are active run in every frame.
  void UpdateTriggeredEntities() {}
  /// Carries out the removals that have been asked for, and any that those ask for in turn.
  void HandleDelayedJobs();
  void RemoveNullEntriesFromArrays();

 private:
  void CallActiveObjects(void (Game::GameObject::*hook)());

  bool m_inCleanup = false;
  Util::Array<SmartPtr<Game::GameObject>> m_objects;
  Util::Array<SmartPtr<Game::GameObject>> m_delayedRemovals;
  Util::Map<int, Game::GameObject*> m_objectsById;
};

}  // namespace BaseGameFeature
