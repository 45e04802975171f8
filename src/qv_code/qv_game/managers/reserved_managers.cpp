// Managers for services that the game does without. The factory knows their names, and nothing attaches them.

#include "framework/core/singleton.h"
#include "framework/game/manager.h"

class qvNetworkManager : public Game::Manager {
  PUMO_CLASS(qvNetworkManager, Game::Manager);
  PUMO_SINGLETON(qvNetworkManager);
};

class qvADManager : public Game::Manager {
  PUMO_CLASS(qvADManager, Game::Manager);
  PUMO_SINGLETON(qvADManager);
};

PUMO_REGISTER(qvNetworkManager);
PUMO_REGISTER(qvADManager);
