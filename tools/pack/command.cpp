/*
 * Turns a command line into one run of a command from kCommands and an exit status. RunCommandLine
 * takes the name, Parse sorts the rest into options and words, and FitsUsage holds the options
 * against the command's usage text, which thereby serves as both help and rule. The chosen
 * function writes its mistakes into one Diagnostics, which is printed to stderr and decides
 * between success and failure.
 */
#include "pack/command.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "pack/builder.h"
#include "pack/checks/checks.h"
#include "pack/files.h"
#include "pack/manifest.h"
#include "pack/rig/contact_sheet.h"
#include "pack/rule_list.h"

namespace Pack {
namespace {

// Kept apart from EXIT_FAILURE, which means that a command ran and found mistakes.
constexpr int kExitBadUsage = 2;
constexpr const char* kLastPassFile = ".checked";

void RunBuild(const Arguments& arguments, Diagnostics& diagnostics) {
  const BuildFolders folders{arguments.Option("content"), arguments.Option("out"), arguments.Option("cache")};
  const BuildReport report = Build(folders, AllRecipes(), diagnostics);
  // A build that had nothing to do stays silent.
  if (report.jobsRun == 0 && report.filesRemoved == 0) return;
  std::printf("pumo-pack: ran %d of %d jobs, removed %d files\n", report.jobsRun, report.jobs, report.filesRemoved);
}

void RunCheck(const Arguments& arguments, Diagnostics& diagnostics) {
  RunBuild(arguments, diagnostics);
  // Leaves before the record of the last pass is read or written, so a failed build cannot count
  // as a pass.
  if (diagnostics.HasErrors()) return;

  // The manifest stands for every source, and the program for the rules. What has passed once need not pass again.
  const std::filesystem::path out = arguments.Option("out");
  const std::filesystem::path saves = arguments.Option("saves");
  // The state covers the program, the manifest, and the path and bytes of the saves. Renaming a
  // save therefore calls for a new check, just as editing it does.
  Fingerprint state = Fingerprint().AddProgram().AddFile(out / Manifest::kFileName);
  for (const std::filesystem::path& save : saves.empty() ? std::vector<std::filesystem::path>() : ListFiles(saves))
    state.Add(save.string()).AddFile(save);
  if (ReadFile(out / kLastPassFile) == state.Hex()) return;
  CheckContent(arguments.Option("content"), out, diagnostics, saves);
  // Written only after a pass, so content with mistakes is checked again on the next run and its
  // mistakes are shown again.
  if (!diagnostics.HasErrors()) WriteFile(out / kLastPassFile, state.Hex());
}

/// Every value that the content's readers take, with its rule.
void RunRules(const Arguments&, Diagnostics&) { std::fputs(RuleListing(AllRuleLines()).c_str(), stdout); }

constexpr Command kCommands[] = {
    {"build", "--content DIR --out DIR [--cache DIR]", RunBuild},
    {"check", "--content DIR --out DIR [--cache DIR] [--saves DIR]", RunCheck},
    {"sheet", "--content DIR --rig NAME --out FILE.png [--look NAME] [ANIMATION...]", RunContactSheet},
    {"rules", "--content DIR", RunRules},
};

std::optional<Arguments> Parse(std::span<const std::string> line) {
  Arguments arguments;
  for (size_t index = 0; index < line.size(); ++index) {
    if (!line[index].starts_with("--")) {
      arguments.words.push_back(line[index]);
    } else if (index + 1 < line.size()) {
      // The next word is the value whatever it looks like, and a repeated option keeps its last
      // value.
      arguments.options[line[index].substr(2)] = line[index + 1];
      ++index;
    } else {
      return std::nullopt;
    }
  }
  return arguments;
}

bool FitsUsage(const Arguments& arguments, const char* usage) {
  size_t knownOptions = 0;
  std::istringstream words(usage);
  for (std::string word; words >> word;) {
    // A required option starts its word with the dashes, while an optional one starts with a
    // bracket, as in "[--cache". An empty value counts as absent.
    if (word.starts_with("--") && arguments.Option(word.substr(2)).empty()) return false;
    if (const size_t dashes = word.find("--"); dashes != std::string::npos) {
      knownOptions += arguments.options.count(word.substr(dashes + 2));
    }
  }
  // Options that the usage lacks were not counted above. With "--content", "--out" and an unknown
  // third, two known options stand against three given, and the line is refused.
  return knownOptions == arguments.options.size();
}

void PrintUsage(std::FILE* stream) {
  for (const Command& command : kCommands)
    std::fprintf(stream, "usage: pumo-pack %s %s\n", command.name, command.usage);
}

}  // namespace

std::string Arguments::Option(const std::string& name) const {
  const auto found = options.find(name);
  return found == options.end() ? std::string() : found->second;
}

int RunCommandLine(std::span<const std::string> line) {
  if (std::ranges::find(line, "--help") != line.end()) {
    PrintUsage(stdout);
    return EXIT_SUCCESS;
  }
  // A line that is empty or opens with an option names no command, so nothing is cut off before
  // parsing.
  const bool isNamed = !line.empty() && !line.front().starts_with("--");
  const std::string name = isNamed ? line.front() : "build";
  const std::optional<Arguments> arguments = Parse(line.subspan(isNamed ? 1 : 0));

  for (const Command& command : kCommands) {
    if (name != command.name || !arguments || !FitsUsage(*arguments, command.usage)) continue;
    Diagnostics diagnostics;
    command.run(*arguments, diagnostics);
    std::fputs(diagnostics.Text().c_str(), stderr);
    return diagnostics.HasErrors() ? EXIT_FAILURE : EXIT_SUCCESS;
  }
  PrintUsage(stderr);
  return kExitBadUsage;
}

}  // namespace Pack
