#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "pack/cache.h"
#include "pack/diagnostics.h"
#include "pack/fingerprint.h"

namespace Pack {

/// A file of the packaged folder.
struct PackagedFile {
  std::string path;  ///< From the top of the folder, with "/".
  std::string bytes;
};

/// What a running job works with. A job that reports a mistake has failed: none of its files is written.
struct Workbench {
  const Cache& cache;
  Diagnostics diagnostics = {};
  std::vector<PackagedFile> outputs = {};

  void Output(std::string path, std::string bytes) { outputs.push_back({std::move(path), std::move(bytes)}); }
};

/// A piece of work that makes some packaged files. It runs only when its inputs or the code of the steps
/// (Fingerprint::AddStepCode) have changed or one of its files is gone, and it runs beside other jobs, so whatever it
/// shares with them must be read-only.
struct Job {
  std::filesystem::path source;  ///< The file to blame for what goes wrong.
  Fingerprint inputs;            ///< Must cover all that `run` reads, and tell apart the jobs of one source.
  std::function<void(Workbench&)> run;
};

/// What a recipe fills in. Planning happens on every build, so it should hash files and leave parsing to the jobs.
struct Plan {
  std::filesystem::path content;  ///< The folder of the sources.
  Diagnostics& diagnostics;
  std::vector<Job> jobs = {};
};

/// Turns one kind of source into jobs.
struct Recipe {
  const char* name;
  int version;  ///< Raise it when the recipe would make something else from the same sources.
  void (*plan)(Plan&);
};

/// Every recipe of the game. Jobs start in this order, so the slow ones come first.
std::span<const Recipe> AllRecipes();

}  // namespace Pack
