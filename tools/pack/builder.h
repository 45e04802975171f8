#pragma once

#include <filesystem>
#include <span>

#include "pack/recipe.h"

namespace Pack {

struct BuildFolders {
  std::filesystem::path content;
  std::filesystem::path out;
  std::filesystem::path cache;  ///< May be empty.
};

struct BuildReport {
  int jobs = 0;
  int jobsRun = 0;
  int filesRemoved = 0;
};

/// Brings the packaged folder up to date with the content: runs the jobs whose inputs changed, on all cores, and
/// removes the files that earlier builds made and no job makes any more. It never removes a file that it did not make.
BuildReport Build(const BuildFolders& folders, std::span<const Recipe> recipes, Diagnostics& diagnostics);

}  // namespace Pack
