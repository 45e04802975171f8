/*
 * Creates the managers of an action game when its feature unit is activated and removes them when
 * it is deactivated. The base class goes first both times, so the managers are attached to a unit
 * that is already active. Member slots hold them in between, which is how DestroyManager finds
 * what to remove.
 */
#include "action/runtime/world/action_feature_unit.h"

#include "action/runtime/managers/game_info_manager.h"
#include "action/runtime/managers/input_manager.h"
#include "action/runtime/managers/level_manager.h"
#include "action/runtime/managers/physics_manager.h"
#include "action/runtime/managers/resource_manager.h"
#include "action/runtime/managers/sound_manager.h"
#include "action/runtime/managers/util_manager.h"

PUMO_REGISTER(ActionFeatureUnit);
PUMO_REGISTER(EngineGraphicsFeatureUnit);

void ActionFeatureUnit::OnActivate() {
  Super::OnActivate();
  CreateManager();
}

void ActionFeatureUnit::OnDeactivate() {
  Super::OnDeactivate();
  DestroyManager();
}

void ActionFeatureUnit::CreateManager() {
  AttachManager(m_resourceManager = ResourceManager::Create());
  AttachManager(m_levelManager = LevelManager::Create());
  AttachManager(m_inputManager = InputManager::Create());
  AttachManager(m_gameInfoManager = GameInfoManager::Create());
  AttachManager(m_soundManager = SoundManager::Create());
  AttachManager(m_utilManager = UtilManager::Create());
  AttachManager(m_physicsManager = PhysicsManager::Create());
}

void ActionFeatureUnit::DestroyManager() {
  for (SmartPtr<Game::Manager>* slot : {&m_resourceManager, &m_levelManager, &m_inputManager, &m_gameInfoManager,
                                        &m_soundManager, &m_utilManager, &m_physicsManager}) {
    // A slot may be empty, as a replaced CreateManager need not fill them all. Clearing it
    // afterwards lets a second call find nothing to remove.
    if (*slot) RemoveManager(*slot);
    *slot = nullptr;
  }
}
