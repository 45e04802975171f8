#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Fuzz {

/// What comes into the game from outside.
enum class Input { Save, Cloud, Settings };

/// The files of a player in the middle of the game, made by playing, so that they never fall behind the formats.
struct Samples {
  /// Uses the writable directory.
  static Samples Make();
  const std::string& Of(Input input) const;

  std::string save;
  std::string cloud;
  std::string settings;
};

/// Empties the writable directory and starts the game on the samples, with `bytes` in place of one of them. Then it
/// logs in, taps around in every menu and wins a stage.
///
/// The game may refuse the bytes, and complain of them. It may not lose a file over them, nor log an error once it has
/// taken them. Gives what went wrong; the same bytes always play the same way.
std::optional<std::string> Try(const Samples& samples, Input input, std::string_view bytes);

}  // namespace Fuzz
