/*
 * Plays one script against the game and turns the outcome into an exit status, with one of its own
 * for a command line that makes no sense. The words become an Options, with which Play reads and
 * checks the whole script before a directory is made or the game is started. PlayIn then starts
 * the game in the chosen directory. What goes wrong on the way comes back as a ScriptError, which
 * main prints.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

#include "drive/commands.h"
#include "drive/scratch_directory.h"
#include "drive/script.h"
#include "platform/host/files.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUsageExit = 2;
constexpr const char* kUsage =
    "usage: pumo-drive [--data DIR] [--assets DIR] [--seed N] [--lang CODE] [--lenient] [--verbose] SCRIPT\n"
    "       pumo-drive --rules\n"
    "       pumo-drive --help\n"
    "Plays the game without a window, by the commands in SCRIPT (- is standard input), or lists the rule of each\n"
    "argument of each command. See docs/testing.md.\n";

struct Options {
  Drive::RunOptions run;
  std::string dataDirectory;
  std::string assetRoot;  ///< Empty for the packaged folder beside the program.
  std::string script;
};

// False for an unknown name or an unusable value, and the caller then throws the half-filled
// options away.
bool SetOption(Options& options, const std::string& name, const std::string& value) {
  if (name == "--data") {
    options.dataDirectory = value;
    return !value.empty();
  }
  if (name == "--assets") {
    options.assetRoot = value;
    return !value.empty();
  }
  if (name == "--seed") {
    // The -1 makes a word that is no number fail the same range test as a negative one.
    const double seed = Drive::ToNumber(value).value_or(-1);
    if (seed < 0 || seed > UINT32_MAX) return false;
    options.run.seed = seed;
    return true;
  }
  // The name is tested in the loop's condition, so an unknown option skips the loop and falls
  // through to false, as does an unknown language code.
  for (int code = 0; name == "--lang" && code < Host::kLanguageCount; ++code) {
    options.run.language = static_cast<Host::Language>(code);
    if (Host::languageCode(options.run.language) == value) return true;
  }
  return false;
}

std::optional<Options> ReadOptions(const std::vector<std::string>& words) {
  Options options;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--lenient") {
      options.run.lenient = true;
    } else if (word == "--verbose") {
      options.run.verbose = true;
    } else if (word.starts_with("--")) {
      // The next word is the value whatever it looks like: after --data, even --seed is taken as a
      // directory's name.
      if (++i == words.size() || !SetOption(options, word, words[i])) return std::nullopt;
    } else if (!std::exchange(options.script, word).empty()) {
      // The exchange gave back an earlier script, so this is a second one, and only one can be
      // played.
      return std::nullopt;
    }
  }
  return options.script.empty() ? std::nullopt : std::optional(options);
}

std::optional<std::string> ReadText(const std::string& name) {
  std::ifstream file(name == "-" ? "/dev/stdin" : name);
  std::error_code ignored;
  // On some systems a directory opens like a file, so it is refused separately.
  if (!file || fs::is_directory(name, ignored)) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::optional<Drive::ScriptError> PlayIn(const std::string& directory, const Drive::Script& script,
                                         const Drive::RunOptions& options) {
  if (!Host::createDirectory(directory)) return Drive::ScriptError{0, "cannot make the directory " + directory};
  // This has to come before the run is made, since the game plays in the directory that is set at
  // that time.
  Host::setWritableDirectory(fs::absolute(directory).string());
  Drive::GameRun run(options);
  return script.Play(run);
}

std::optional<Drive::ScriptError> Play(const Options& options) {
  const std::optional<std::string> text = ReadText(options.script);
  if (!text) return Drive::ScriptError{0, "cannot be read"};
  Drive::Script script;
  if (auto error = script.Read(*text)) return error;
  if (!options.assetRoot.empty()) {
    if (!fs::is_directory(options.assetRoot))
      return Drive::ScriptError{0, "--assets " + options.assetRoot + " is no folder"};
    Host::setAssetRoot(options.assetRoot);
  }
  if (!options.dataDirectory.empty()) return PlayIn(options.dataDirectory, script, options.run);

  // Outlives the GameRun inside PlayIn, so the game is gone before its directory is removed.
  const Drive::ScratchDirectory scratch;
  if (scratch.GetPath().empty()) return Drive::ScriptError{0, "cannot make a temporary directory"};
  return PlayIn(scratch.GetPath(), script, options.run);
}

/// As `pumo-pack rules` lists what the content's readers declare: kind of file, command, argument, rule.
void ListRules() {
  int count = 0;
  for (const Drive::Command& command : Drive::AllCommands()) {
    const std::string name(command.name);
    for (const Drive::Form& form : command.forms) {
      // A command that takes nothing has one line too.
      if (&form == command.forms && !form.arguments[0].name) {
        std::printf("play script\t%s\t\tno arguments\n", name.c_str());
        ++count;
      }
      for (const Drive::Argument& argument : form.arguments) {
        if (!argument.name) break;
        std::printf("play script\t%s\t%s\t%s\n", name.c_str(), argument.name, argument.rule.Describe().c_str());
        ++count;
      }
    }
  }
  std::printf("\n%d declarations\n", count);
}

}  // namespace

int main(int argc, char** argv) {
  if (std::any_of(argv + 1, argv + argc, [](std::string_view word) { return word == "--help"; })) {
    std::fputs(kUsage, stdout);
    return EXIT_SUCCESS;
  }
  // Counts only when it stands alone; among other words it is left to ReadOptions, which knows no
  // such option.
  if (argc == 2 && std::string_view(argv[1]) == "--rules") {
    ListRules();
    return EXIT_SUCCESS;
  }
  const std::optional<Options> options = ReadOptions({argv + 1, argv + argc});
  if (!options) {
    std::fputs(kUsage, stderr);
    return kUsageExit;
  }
  const std::optional<Drive::ScriptError> error = Play(*options);
  if (!error) return EXIT_SUCCESS;
  const std::string place = options->script + (error->line > 0 ? ":" + std::to_string(error->line) : "");
  std::fprintf(stderr, "%s: %s\n", place.c_str(), error->text.c_str());
  return EXIT_FAILURE;
}
