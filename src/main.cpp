/*
 * Checks the command line, then builds the game and runs it in a window, whose result becomes the
 * exit code.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/host/window.h"
#include "qv_code/engine_app_host.h"

namespace {

constexpr int kUsageExit = 2;
constexpr const char* kUsage =
    "usage: pumo [--help]\n"
    "Starts the game in a window. It takes no other arguments, and reads:\n"
    "  the data folder, which holds the save and the settings: $XDG_DATA_HOME/pumo/, or ~/.local/share/pumo/ when\n"
    "    XDG_DATA_HOME is not an absolute path;\n"
    "  the packaged assets, in assets/ beside the program, or else in ../share/games/pumo/assets/ from it;\n"
    "  the language that the settings hold, which on the first start is the device's: that of the first of\n"
    "    LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set, if the game speaks it, or else English;\n"
    "  PUMO_VERBOSE: unless it is empty or 0, every line of the log goes to standard error, and not only the\n"
    "    errors and warnings;\n"
    "  PUMO_PICTURE_HOST: where the lobby fetches friends' pictures from; unset, it fetches none.\n";

}  // namespace

int main(int argc, char** argv) {
  // Looks through all the words before any is refused, so "pumo x --help" still prints the usage
  // to standard output and succeeds. Taking each word as a string_view makes == compare text and
  // not pointers.
  if (std::any_of(argv + 1, argv + argc, [](std::string_view word) { return word == "--help"; })) {
    std::fputs(kUsage, stdout);
    return EXIT_SUCCESS;
  }
  if (argc > 1) {
    std::fputs(kUsage, stderr);
    return kUsageExit;
  }
  // Built after the argument checks, so neither usage path creates the host.
  EngineAppHost game;
  return Host::runInWindow(game);
}
