/*
 * Keeps the manifest as text, one line per file, which Load and Save must agree on. A file that
 * cannot be read loads as an empty manifest.
 */
#include "pack/manifest.h"

#include <sstream>

#include "pack/files.h"

namespace Pack {

Manifest Manifest::Load(const std::filesystem::path& out) {
  Manifest manifest;
  std::istringstream lines(ReadFile(out / kFileName).value_or(""));
  // Only the first blank splits a line, so a path may hold blanks but a fingerprint may not.
  for (std::string job, file; std::getline(lines, job, ' ') && std::getline(lines, file);) {
    manifest.filesOfJob[job].push_back(file);
  }
  return manifest;
}

bool Manifest::Save(const std::filesystem::path& out) const {
  std::string text;
  for (const auto& [job, files] : filesOfJob) {
    for (const std::string& file : files) text.append(job).append(" ").append(file).append("\n");
  }
  return WriteFile(out / kFileName, text);
}

}  // namespace Pack
