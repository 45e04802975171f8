#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Pack {

/// The packaged folder's memory of the last build: which files were made by which job, known by its fingerprint.
struct Manifest {
  /// One line per file: the job's fingerprint, a blank, the path.
  static constexpr const char* kFileName = ".manifest";

  std::map<std::string, std::vector<std::string>> filesOfJob;

  /// Empty for a folder that was never built.
  static Manifest Load(const std::filesystem::path& out);
  bool Save(const std::filesystem::path& out) const;

  bool operator==(const Manifest&) const = default;
};

}  // namespace Pack
