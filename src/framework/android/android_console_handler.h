#pragma once

#include <string_view>

#include "framework/io/console_handler.h"

namespace ANDROID_OS {

/// Writes every channel to the system's log, the serious ones behind a banner. The running game has no other handler.
class AndroidConsoleHandler : public IO::ConsoleHandler {
  PUMO_CLASS(AndroidConsoleHandler, IO::ConsoleHandler);

 public:
  void Print(const Util::String& text) override;
  void Error(const Util::String& text) override;
  void Warning(const Util::String& text) override;
  void Confirm(const Util::String& text) override;
  virtual void Network(const Util::String& text);
  /// Every other channel ends here.
  void DebugOut(const Util::String& text) override;

 private:
  void PrintBehind(std::string_view banner, const Util::String& text);
};

}  // namespace ANDROID_OS
