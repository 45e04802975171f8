#pragma once

#include "framework/core/core_server.h"
#include "support/log_capture.h"

namespace Testing {

/// Opens the framework's console, without which its messages are dropped, and collects what is logged.
class ConsoleCapture : public LogCapture {
 public:
  ConsoleCapture() { m_core.Open(); }

 private:
  Core::CoreServer m_core;
};

}  // namespace Testing
