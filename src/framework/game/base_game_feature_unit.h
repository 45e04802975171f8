#pragma once

#include "framework/core/singleton.h"
#include "framework/game/factory_manager.h"
#include "framework/game/feature_unit.h"
#include "framework/game/game_object_manager.h"

namespace BaseGameFeature {

/// The feature unit that has game objects. The factory manager and the game-object manager are its first two managers,
/// so in each pass all objects have run before any manager that a derived unit adds.
class BaseGameFeatureUnit : public Game::FeatureUnit {
  PUMO_CLASS(BaseGameFeatureUnit, Game::FeatureUnit);
  PUMO_SINGLETON(BaseGameFeatureUnit);

 public:
  void OnActivate() override;
  void OnDeactivate() override;

  // This unit has no levels of its own: the level manager knows the stage.
  void SetCurrentLevel(const Util::String& /*name*/) {}
  Util::String GetCurrentLevel() const { return {}; }

  virtual void SetupEmptyWorld() {}
  /// Tells every manager of every unit to load.
  virtual void SetupWorldFromCurrentLevel();
  /// Removes every game object.
  virtual void CleanupWorld();

 private:
  SmartPtr<FactoryManager> m_factoryManager;
  SmartPtr<GameObjectManager> m_objectManager;
};

}  // namespace BaseGameFeature
