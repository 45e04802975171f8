#pragma once

#include "framework/core/singleton.h"
#include "framework/game/base_game_feature_unit.h"
#include "framework/game/graphics_feature_unit.h"

/// The feature unit of an action game: the game objects, followed by the seven managers that they rely on.
class ActionFeatureUnit : public BaseGameFeature::BaseGameFeatureUnit {
  PUMO_CLASS(ActionFeatureUnit, BaseGameFeature::BaseGameFeatureUnit);
  PUMO_SINGLETON(ActionFeatureUnit);

 public:
  void OnActivate() override;
  void OnDeactivate() override;

 protected:
  /// Fills the slots and attaches the managers. A game replaces this to put its own in, in an order of its own.
  virtual void CreateManager();
  virtual void DestroyManager();

  SmartPtr<Game::Manager> m_resourceManager;
  SmartPtr<Game::Manager> m_levelManager;
  SmartPtr<Game::Manager> m_inputManager;
  SmartPtr<Game::Manager> m_gameInfoManager;
  SmartPtr<Game::Manager> m_soundManager;
  SmartPtr<Game::Manager> m_utilManager;
  SmartPtr<Game::Manager> m_physicsManager;
};

/// The graphics unit. The engine draws by itself after each frame, which leaves this one nothing to do.
class EngineGraphicsFeatureUnit : public GraphicsFeature::GraphicsFeatureUnit {
  PUMO_CLASS(EngineGraphicsFeatureUnit, GraphicsFeature::GraphicsFeatureUnit);

 public:
  void OnFrame() override {}
};
