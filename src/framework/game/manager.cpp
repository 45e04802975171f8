/*
 * Sets up a manager's accepted messages before it counts as active.
 */
#include "framework/game/manager.h"

namespace Game {

PUMO_REGISTER_RECORD(Manager, "Game::Manager", Messaging::Port, nullptr);

void Manager::OnActivate() {
  SetupAcceptedMessages();
  m_active = true;
}

}  // namespace Game
