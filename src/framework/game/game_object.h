#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "framework/core/ref_count.h"
#include "framework/core/smart_ptr.h"
#include "framework/game/call_list.h"
#include "framework/game/game_component.h"
#include "framework/game/game_object_state.h"
#include "framework/game/object_kind.h"
#include "framework/messaging/dispatcher.h"
#include "framework/util/array.h"

namespace Game {

/// Anything that acts in a stage: a character, projectile, effect, obstacle or item. It has no behaviour of its own;
/// what it does follows from its components, which share its state record and talk through its messages.
///
/// It is built with all its components, activated once by the game-object manager, and deactivated once.
class GameObject : public Core::RefCount {
  PUMO_CLASS(GameObject, Core::RefCount);

 public:
  GameObject();
  ~GameObject() override;

  // Who it is.
  /// Counts up from 1 and is never used again, so it is safe to remember where a pointer is not.
  int GetUniqueId() const { return m_uniqueId; }
  ObjectKind GetKind() const { return m_kind; }
  void SetKind(ObjectKind kind) { m_kind = kind; }
  Team GetTeam() const { return m_team; }
  void SetTeam(Team team) { m_team = team; }
  /// The shooter of a projectile or the caster of an effect; null for most objects. It may have left the game.
  GameObject* GetOwner() const { return m_owner.Get(); }
  void SetOwner(SmartPtr<GameObject> owner) { m_owner = std::move(owner); }

  GameObjectState& GetState() { return m_state; }
  const GameObjectState& GetState() const { return m_state; }

  /// Delivers the message at once to every component that accepts it, in attach order.
  void SendMsg(const SmartPtr<Messaging::Message>& message);

  // Components.
  /// It is activated with the object; one that is attached later never is.
  void AttachGameComponent(const SmartPtr<GameComponent>& component);
  /// Ends its frame calls and messages without deactivating it.
  void RemoveGameComponent(SmartPtr<GameComponent> component);
  const Util::Array<SmartPtr<GameComponent>>& GetGameComponent() const { return m_components; }
  /// The first component of that class or of one derived from it, or null. Cheap enough for every frame.
  template <class T>
  T* FindGameComponent() const {
    return static_cast<T*>(FindGameComponent(T::ms_Rtti));
  }
  GameComponent* FindGameComponent(const Core::Rtti& classRecord) const;
  /// The first component of exactly that class, or null.
  GameComponent* FindGameComponent(std::string_view className) const;
  void RegisterGameComponentCallback(const SmartPtr<GameComponent>& component, GameComponent::ENUM_CALLBACK_TYPE type);

  // Its own time.
  /// The seconds that this frame lasts for this object.
  float GetFrameTime() const { return m_frameTime; }
  /// Runs the object at `scale` times the speed for `duration` seconds of game time. Scales that overlap add up.
  void SetDelayTime(float scale, float duration);
  void ClearDeltaTime();
  /// Counts the speed factors down by one frame and works out the frame time. The begin-frame call does this.
  void UpdateDeltaTime();

  // Its life, as the game-object manager leads it.
  void OnActivate();
  /// Leaves it without components and owner. The state record stays readable.
  void OnDeactivate();
  bool IsActive() const { return m_active; }
  /// Its removal has been asked for. It stays active until the end of the frame.
  bool IsRemovePending() const { return m_removePending; }
  void MarkRemovePending() { m_removePending = true; }

  void ActivateGameComponents();
  void DeactivateGameComponents();
  void CleanupGameComponents();

  // These go to the components that enrolled for them.
  void OnBeginFrame();
  void OnFrame();
  void OnEndFrame();

  // These go to every component, while the object is active.
  void OnLoad();
  void OnStart();
  void OnSave();
  void DrawDebug();

 private:
  struct stTimeDelta {
    float remaining = 0;
    float scale = 0;
  };

  template <class Visit>
  void ForEachComponent(Visit visit);
  void CallIfActive(void (GameComponent::*hook)());
  CallList<GameComponent>& Callbacks(GameComponent::ENUM_CALLBACK_TYPE type);

  static inline int ms_UniqueIdCounter = 0;

  SmartPtr<Messaging::Dispatcher> m_dispatcher;
  Util::Array<SmartPtr<GameComponent>> m_components;
  std::array<CallList<GameComponent>, 3> m_callbacks;
  SmartPtr<GameObject> m_owner;
  int m_uniqueId = ++ms_UniqueIdCounter;
  ObjectKind m_kind = ObjectKind::None;
  Team m_team = Team::None;
  bool m_active = false;
  bool m_deactivated = false;
  bool m_removePending = false;
  std::vector<stTimeDelta> m_speedFactors;
  float m_frameTime = 0;
  GameObjectState m_state;
};

}  // namespace Game
