#pragma once

#include "framework/app/application.h"
#include "framework/core/smart_ptr.h"

namespace Core {
class CoreServer;
}
namespace IO {
class IoServer;
}

namespace App {

/// An application with a log and files but no game, as a tool needs it.
class ConsoleApplication : public Application {
 public:
  ConsoleApplication();
  ~ConsoleApplication() override;

  bool Open() override;
  void Close() override;

 private:
  SmartPtr<Core::CoreServer> m_coreServer;
  SmartPtr<IO::IoServer> m_ioServer;
};

}  // namespace App
