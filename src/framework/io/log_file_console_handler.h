#pragma once

#include <mutex>

#include "framework/io/console_handler.h"
#include "framework/io/text_writer.h"

namespace IO {

/// Writes the console's messages to "logfiles.txt", which is emptied at every open. The game does not use it; a
/// developer attaches it to the console when a file is handier than the system's log.
class LogFileConsoleHandler : public ConsoleHandler {
  PUMO_CLASS(LogFileConsoleHandler, ConsoleHandler);

 public:
  void Open() override;
  void Close() override;

  void Print(const Util::String& text) override;
  /// Flushes the file, so that the message survives a crash that follows.
  void Error(const Util::String& text) override;
  void Warning(const Util::String& text) override;
  void DebugOut(const Util::String& text) override;

 private:
  void Write(std::string_view prefix, const Util::String& text);

  std::recursive_mutex m_mutex;  ///< Download threads log too.
  SmartPtr<TextWriter> m_writer;
  bool m_isWriting = false;
};

}  // namespace IO
