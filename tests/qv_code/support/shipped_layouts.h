#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/source_dir.h"

namespace Testing {

/// The layouts under content/layouts, by the names that the game asks for them ("ccb_data/main.ccbi"), but for the
/// shared definitions and the words. A filter over the source text may narrow them.
template <class Filter>
std::vector<std::string> ShippedLayouts(const Filter& keeps) {
  namespace fs = std::filesystem;
  const fs::path sources = SourceDir() + "content/layouts";
  std::vector<std::string> layouts;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
    fs::path name = entry.path().lexically_relative(sources);
    if (name.extension() != ".xml" || *name.begin() == "shared" || *name.begin() == "words") continue;
    if (!keeps(entry.path())) continue;
    layouts.push_back("ccb_data/" + name.replace_extension(".ccbi").string());
  }
  std::ranges::sort(layouts);
  return layouts;
}

inline std::vector<std::string> ShippedLayouts() {
  return ShippedLayouts([](const std::filesystem::path&) { return true; });
}

}  // namespace Testing
