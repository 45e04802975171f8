#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/declared.h"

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

/// An argument of a command with the rule of its value, which holds when the script is read.
struct Argument {
  const char* name = nullptr;  ///< As the error for a wrong use shows it. One that starts with @ is written so.
  Engine::Rule rule;
  bool optional = false;
  bool many = false;  ///< It takes this word and all that follow.
};

/// One way of writing a command's arguments; the unused places stay without a name.
struct Form {
  static constexpr size_t kMostArguments = 5;
  Argument arguments[kMostArguments] = {};
};

/// A command of the script language. It tells of a failure through `GameRun::Fail`.
struct Command {
  static constexpr size_t kMostForms = 3;
  /// A loop is a command that opens a block of the lines up to the command that closes it; the script plays it.
  enum class Block { None, Opens, Closes };

  std::string_view name;
  Form forms[kMostForms];             ///< Tried in order; the unused ones stay empty, after at least one.
  void (*perform)(const Call& call);  ///< Null for one that opens or closes a block.
  bool worksAfterTheEnd = false;
  Block block = Block::None;

  /// What is wrong with these arguments under every form of the command, or nothing when one takes them.
  std::optional<std::string> MisuseOf(Words arguments) const;
};

/// Null for a name that is no command.
const Command* FindCommand(std::string_view name);
/// Every command, in the order of the table.
std::span<const Command> AllCommands();

}  // namespace Drive
