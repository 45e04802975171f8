#include "framework/io/console.h"

#include "framework/android/android_console_handler.h"
#include "framework/io/log.h"

namespace IO {

PUMO_REGISTER(IO::ConsoleHandler);
PUMO_REGISTER(IO::Console);

Console::~Console() {
  if (m_isOpen) Close();
}

void Console::Open() {
  AttachHandler(ANDROID_OS::AndroidConsoleHandler::Create());
  m_isOpen = true;
}

void Console::Close() {
  while (!m_handlers.IsEmpty()) {
    m_handlers[0]->Close();
    m_handlers.EraseIndex(0);
  }
  m_isOpen = false;
}

void Console::AttachHandler(const SmartPtr<ConsoleHandler>& handler) {
  handler->Open();
  m_handlers.Insert(0, handler);
}

void Console::RemoveHandler(const SmartPtr<ConsoleHandler>& handler) {
  const int index = m_handlers.FindIndex(handler);
  if (index < 0) return;
  handler->Close();
  m_handlers.EraseIndex(index);
}

void Console::Update() {
  for (const auto& handler : m_handlers) handler->Update();
}

bool Console::HasInput() const { return FindHandlerWithInput() != nullptr; }

Util::String Console::GetInput() const {
  ConsoleHandler* handler = FindHandlerWithInput();
  return handler ? handler->GetInput() : Util::String();
}

ConsoleHandler* Console::FindHandlerWithInput() const {
  for (const auto& handler : m_handlers) {
    if (handler->HasInput()) return handler.Get();
  }
  return nullptr;
}

void Console::Send(Channel channel, const Util::String& text) const {
  // By reference: counts are not atomic, and download threads log too.
  for (const auto& handler : m_handlers) (handler.Get()->*channel)(text);
}

void Console::Print(const Util::String& text) const { Send(&ConsoleHandler::Print, text); }

}  // namespace IO

// Defines one channel's three entries. Only a macro can: a C argument list must be opened in the function that takes
// it.
#define PUMO_CONSOLE_CHANNEL(Name, function, ending)               \
  void IO::Console::Name(const char* format, va_list args) const { \
    Util::String text;                                             \
    text.FormatArgList(format, args);                              \
    Send(&ConsoleHandler::Name, text + ending);                    \
  }                                                                \
  void IO::Console::Name(const char* format, ...) const {          \
    va_list args;                                                  \
    va_start(args, format);                                        \
    Name(format, args);                                            \
    va_end(args);                                                  \
  }                                                                \
  void function(const char* format, ...) {                         \
    if (!IO::Console::Instance()) return;                          \
    va_list args;                                                  \
    va_start(args, format);                                        \
    IO::Console::Instance()->Name(format, args);                   \
    va_end(args);                                                  \
  }

PUMO_CONSOLE_CHANNEL(Print, g_printf, "")
PUMO_CONSOLE_CHANNEL(Error, g_error, "\n")
PUMO_CONSOLE_CHANNEL(Warning, g_warning, "")
PUMO_CONSOLE_CHANNEL(Confirm, g_confirm, "")
PUMO_CONSOLE_CHANNEL(DebugOut, g_dbgout, "")

void g_barf(const char* expression, const char* file, int line) {
  g_error("*** ASSERTION ***\nexpression: %s\nfile: %s\nline: %d\n", expression, file, line);
}

void g_barf2(const char* expression, const char* message, const char* file, int line) {
  g_error("*** ASSERTION FAILED ***\nprogrammer says: %s\nexpression: %s\nfile: %s\nline: %d\n", message, expression,
          file, line);
}
