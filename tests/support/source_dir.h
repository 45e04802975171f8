#pragma once

#include <string>

namespace Testing {

/// The top of the source tree, ending in a slash.
std::string SourceDir();
/// The cache that the build's pumo-pack keeps, for tests that build the game's own content.
std::string PackCache();

}  // namespace Testing
