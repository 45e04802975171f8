/*
 * Sends console messages to a text file through one function, Write, which adds a prefix for the
 * kind of message. Without a writer, before Open or after a failed one, messages are dropped.
 */
#include "framework/io/log_file_console_handler.h"

#include <utility>

#include "framework/io/file_stream.h"

namespace IO {

PUMO_REGISTER(IO::LogFileConsoleHandler);

void LogFileConsoleHandler::Open() {
  Close();
  ConsoleHandler::Open();
  m_writer = TextWriter::Create();
  m_writer->SetStream(FileStream::ForFile("logfiles.txt"));
  if (!m_writer->Open()) m_writer = nullptr;
}

void LogFileConsoleHandler::Close() {
  // The member is emptied before the writer closes, so a message logged during the close finds no
  // writer.
  if (const SmartPtr<TextWriter> writer = std::exchange(m_writer, nullptr)) writer->Close();
  ConsoleHandler::Close();
}

void LogFileConsoleHandler::Print(const Util::String& text) { Write("", text); }
void LogFileConsoleHandler::Warning(const Util::String& text) { Write("[WARNING] ", text); }
void LogFileConsoleHandler::DebugOut(const Util::String& text) { Write("[DEBUGOUT] ", text); }

void LogFileConsoleHandler::Error(const Util::String& text) {
  // Held across both the write and the flush; Write locks again, hence the recursive mutex.
  const std::lock_guard lock(m_mutex);
  Write("[ERROR] ", text);
  if (m_writer) m_writer->GetStream()->Flush();
}

void LogFileConsoleHandler::Write(std::string_view prefix, const Util::String& text) {
  const std::lock_guard lock(m_mutex);
  // A failed write is itself logged, and that report would come back here for ever.
  if (!m_writer || std::exchange(m_isWriting, true)) return;
  m_writer->WriteString(prefix + text);
  m_isWriting = false;
}

}  // namespace IO
