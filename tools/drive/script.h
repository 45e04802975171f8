#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/commands.h"

namespace Drive {

/// Where a script went wrong, and how.
struct ScriptError {
  int line = 0;
  std::string text;
};

/// A text of commands, one a line. All of it is read before any of it is played, so a slip shows at once.
class Script {
 public:
  std::optional<ScriptError> Read(std::string_view text);
  /// Plays it to its end or its first failure, and closes the game.
  std::optional<ScriptError> Play(GameRun& run) const;

 private:
  struct Statement {
    int line = 0;
    std::string text;
    std::vector<std::string> arguments;
    const Command* command = nullptr;
    std::vector<Statement> body;  ///< Of a loop.
  };
  class Player;

  std::vector<Statement> m_statements;
};

}  // namespace Drive
