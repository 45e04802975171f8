/*
 * Makes and opens the console that the core server owns.
 */
#include "framework/core/core_server.h"

namespace Core {

PUMO_REGISTER(Core::CoreServer);

void CoreServer::Open() {
  m_console = IO::Console::Create();
  m_console->Open();
}

}  // namespace Core
