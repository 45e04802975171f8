#pragma once

#include "framework/io/console_handler.h"

namespace AOS {

/// Passes every channel, unchanged, to the activity's own log. The game does not attach it.
class AOSLogHandler : public IO::ConsoleHandler {
  PUMO_CLASS(AOSLogHandler, IO::ConsoleHandler);

 public:
  static void log(const Util::String& text);

  void Print(const Util::String& text) override { log(text); }
  void Error(const Util::String& text) override { log(text); }
  void Warning(const Util::String& text) override { log(text); }
  void Confirm(const Util::String& text) override { log(text); }
  void DebugOut(const Util::String& text) override { log(text); }
  virtual void Network(const Util::String& text) { log(text); }
};

}  // namespace AOS
