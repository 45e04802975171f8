/*
 * Brings the core server up before the file server and releases them in reverse, so logging lasts
 * the longest.
 */
#include "framework/app/console_application.h"

#include "framework/core/core_server.h"
#include "framework/io/io_server.h"

namespace App {

ConsoleApplication::ConsoleApplication() = default;

ConsoleApplication::~ConsoleApplication() { ConsoleApplication::Close(); }

bool ConsoleApplication::Open() {
  if (!Application::Open()) return false;
  m_coreServer = Core::CoreServer::Create();
  m_coreServer->Open();
  m_ioServer = IO::IoServer::Create();
  return true;
}

void ConsoleApplication::Close() {
  m_ioServer = nullptr;
  // GameApplication's Close and then the destructor can both come here, hence the null test.
  if (m_coreServer) m_coreServer->Close();
  m_coreServer = nullptr;
  Application::Close();
}

}  // namespace App
