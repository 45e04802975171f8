#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pack/diagnostics.h"

namespace Pack {

/// A command line: "--name value" pairs, and the words between them.
struct Arguments {
  std::map<std::string, std::string> options;
  std::vector<std::string> words;  ///< Without the command's own name.

  /// The value of "--name", or the empty text.
  std::string Option(const std::string& name) const;
};

/// One thing that pumo-pack can be asked to do.
struct Command {
  const char* name;
  /// Shown to people and also checked: every option must occur in it, and those not in [brackets] are required.
  const char* usage;
  void (*run)(const Arguments&, Diagnostics&);
};

/// Runs the command that the first word names ("build" when there is none), prints the mistakes that it found and
/// returns the exit status.
int RunCommandLine(std::span<const std::string> line);

}  // namespace Pack
