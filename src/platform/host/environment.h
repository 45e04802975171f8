#pragma once

#include <cstdlib>
#include <string>

namespace Host {

/// The value of an environment variable; empty when it is not set.
inline std::string environmentSetting(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace Host
