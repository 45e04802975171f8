#pragma once

#include <cstdarg>

#include "framework/core/ref_count.h"
#include "framework/core/singleton.h"
#include "framework/core/smart_ptr.h"
#include "framework/io/console_handler.h"
#include "framework/util/array.h"

namespace IO {

/// Formats diagnostics and passes them to every attached handler, the newest first. Code reaches it through the
/// functions of log.h. It takes no lock: other threads may log, as long as the handlers are only attached and removed
/// while those threads do not run.
class Console : public Core::RefCount {
  PUMO_CLASS(Console, Core::RefCount);
  PUMO_SINGLETON(Console);

 public:
  ~Console() override;

  /// Attaches the handler that writes to the system's log.
  void Open();
  /// Closes and removes every handler.
  void Close();
  bool IsOpen() const { return m_isOpen; }

  // Handlers are opened when attached and closed when removed.
  void AttachHandler(const SmartPtr<ConsoleHandler>& handler);
  void RemoveHandler(const SmartPtr<ConsoleHandler>& handler);
  void Update();

  // Input comes from the first handler that has some.
  bool HasInput() const;
  Util::String GetInput() const;

  // A formatted message keeps its first 4095 bytes. An error then gets a line feed.
  void Print(const Util::String& text) const;
  [[gnu::format(printf, 2, 3)]] void Print(const char* format, ...) const;
  [[gnu::format(printf, 2, 3)]] void Error(const char* format, ...) const;
  [[gnu::format(printf, 2, 3)]] void Warning(const char* format, ...) const;
  [[gnu::format(printf, 2, 3)]] void Confirm(const char* format, ...) const;
  [[gnu::format(printf, 2, 3)]] void DebugOut(const char* format, ...) const;
  [[gnu::format(printf, 2, 0)]] void Print(const char* format, va_list args) const;
  [[gnu::format(printf, 2, 0)]] void Error(const char* format, va_list args) const;
  [[gnu::format(printf, 2, 0)]] void Warning(const char* format, va_list args) const;
  [[gnu::format(printf, 2, 0)]] void Confirm(const char* format, va_list args) const;
  [[gnu::format(printf, 2, 0)]] void DebugOut(const char* format, va_list args) const;

 private:
  using Channel = void (ConsoleHandler::*)(const Util::String&);

  void Send(Channel channel, const Util::String& text) const;
  ConsoleHandler* FindHandlerWithInput() const;

  Util::Array<SmartPtr<ConsoleHandler>> m_handlers;
  bool m_isOpen = false;
};

}  // namespace IO
