#include "framework/game/base_game_feature_unit.h"

#include "framework/game/game_server.h"

namespace BaseGameFeature {

PUMO_REGISTER(BaseGameFeatureUnit);

void BaseGameFeatureUnit::OnActivate() {
  FeatureUnit::OnActivate();
  m_factoryManager = FactoryManager::Create();
  m_objectManager = GameObjectManager::Create();
  AttachManager(m_factoryManager);
  AttachManager(m_objectManager);
}

void BaseGameFeatureUnit::OnDeactivate() {
  // The objects go while the other managers, which their components lean on, are still there.
  RemoveManager(m_factoryManager);
  RemoveManager(m_objectManager);
  m_factoryManager = nullptr;
  m_objectManager = nullptr;
  FeatureUnit::OnDeactivate();
}

void BaseGameFeatureUnit::SetupWorldFromCurrentLevel() { Game::GameServer::Instance()->NotifyGameLoad(); }

void BaseGameFeatureUnit::CleanupWorld() {
  if (m_objectManager) m_objectManager->Cleanup();
}

}  // namespace BaseGameFeature
