#pragma once

#include <string>

namespace TestSupport {

/// The top of the source tree, ending in a slash.
std::string SourceDir();

}  // namespace TestSupport
