#pragma once

#include "framework/core/ref_count.h"
#include "framework/core/singleton.h"
#include "framework/core/smart_ptr.h"
#include "framework/io/console.h"

namespace Core {

/// The first server that the application opens and the last that it closes. It owns the console, so messages are
/// logged only while it is open.
class CoreServer : public RefCount {
  PUMO_CLASS(CoreServer, RefCount);
  PUMO_SINGLETON(CoreServer);

 public:
  void Open();
  void Close() { m_console = nullptr; }
  bool IsOpen() const { return m_console != nullptr; }

  /// The core has no work to do in a frame.
  void Trigger() {}

 private:
  SmartPtr<IO::Console> m_console;
};

}  // namespace Core
