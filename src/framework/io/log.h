#pragma once

/// The functions through which all diagnostics go. Each formats like printf and hands the text to the console; while
/// there is no console the message is dropped. None of them ends the program, and any thread may call them.

/// The console adds a line feed to an error, and to nothing else.
[[gnu::format(printf, 1, 2)]] void g_error(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void g_warning(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void g_confirm(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void g_printf(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void g_dbgout(const char* format, ...);

/// Report a broken assumption as an error, and carry on.
void g_barf(const char* expression, const char* file, int line);
void g_barf2(const char* expression, const char* message, const char* file, int line);
