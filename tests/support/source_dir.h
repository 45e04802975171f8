#pragma once

#include <string>

namespace Testing {

/// The top of the source tree, ending in a slash.
std::string SourceDir();

}  // namespace Testing
