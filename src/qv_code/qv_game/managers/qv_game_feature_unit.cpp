/*
 * Creates the game's managers and then hands each to `AttachManager` in the same order. Two are
 * kept in members of this class, the rest in inherited ones.
 */
#include "qv_code/qv_game/managers/qv_game_feature_unit.h"

#include "action/runtime/managers/physics_manager.h"
#include "qv_code/qv_game/managers/qv_file_manager.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_input_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_sound_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"

PUMO_REGISTER(qvGameFeatureUnit);

// A braced list is evaluated from left to right, so the managers are also created in the order
// written. A new manager needs an entry here, and its position decides when its turn in the frame
// comes.
void qvGameFeatureUnit::CreateManager() {
  // All exist before the first is activated. This is also their order in a frame: bodies move before the camera does.
  const SmartPtr<Game::Manager> managers[] = {
      m_physicsManager = PhysicsManager::Create(), m_resourceManager = qvResourceManager::Create(),
      m_levelManager = qvLevelManager::Create(),   m_gameInfoManager = qvGameInfoManager::Create(),
      m_soundManager = qvSoundManager::Create(),   m_inputManager = qvInputManager::Create(),
      m_utilManager = qvUtilManager::Create(),     m_netManager = qvNetManager::Create(),
      m_fileManager = qvFileManager::Create(),
  };
  for (const SmartPtr<Game::Manager>& manager : managers) AttachManager(manager);
}
