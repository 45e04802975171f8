#pragma once

#include <string_view>

#include "drive/game_run.h"
#include "drive/values.h"

namespace Drive {

/// One use of a command: what it works on, and its arguments.
struct Call {
  /// An argument as a number, or the fallback when there are fewer. One that is no number fails the run.
  double Number(size_t index, double fallback = 0) const;
  Engine::Vec2 Point(size_t index) const { return Engine::Vec2(Number(index), Number(index + 1)); }

  GameRun& run;
  Values& values;
  Words words;
};

/// A command of the script language. It tells of a failure through `GameRun::Fail`.
struct Command {
  std::string_view name;
  std::string_view arguments;  ///< As the error for a wrong use shows them.
  size_t fewestArguments;
  size_t mostArguments;
  void (*perform)(const Call& call);
  bool worksAfterTheEnd = false;
};

/// Null for a name that is no command.
const Command* FindCommand(std::string_view name);

}  // namespace Drive
