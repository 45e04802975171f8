/*
 * Brings the console channels together in DebugOut, which writes them all at debug priority under
 * one tag. In the log, only the banner tells an error or a warning from plain text.
 */
#include "framework/android/android_console_handler.h"

#include "platform/host/log.h"

namespace ANDROID_OS {

PUMO_REGISTER(AndroidConsoleHandler);

void AndroidConsoleHandler::Print(const Util::String& text) { DebugOut(text); }
void AndroidConsoleHandler::Error(const Util::String& text) { PrintBehind(Host::kErrorBanner, text); }
void AndroidConsoleHandler::Warning(const Util::String& text) { PrintBehind(Host::kWarningBanner, text); }
void AndroidConsoleHandler::Confirm(const Util::String& text) { PrintBehind("@@@ CONFIRM @@@", text); }
void AndroidConsoleHandler::Network(const Util::String& text) { PrintBehind("=== NETWORK ===", text); }

void AndroidConsoleHandler::DebugOut(const Util::String& text) {
  Host::writeLog(Host::LogPriority::Debug, "pumo", text);
}

void AndroidConsoleHandler::PrintBehind(std::string_view banner, const Util::String& text) {
  // A string view need not end in a null character, so its length goes along as the precision,
  // which printf expects as an int. The text is an argument and not the format, so percent signs
  // in it print as they are.
  DebugOut(Util::String::StaticFormat("%.*s  %s", static_cast<int>(banner.size()), banner.data(), text.AsCharPtr()));
}

}  // namespace ANDROID_OS
