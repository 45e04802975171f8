#pragma once

namespace Engine {

/// A line of the game's code: as a default argument, the line of the call, where a name that a file must match is
/// written.
struct CodeLine {
  constexpr CodeLine(const char* sourceFile = __builtin_FILE(), int sourceLine = __builtin_LINE())
      : file(sourceFile), line(sourceLine) {}

  const char* file;  ///< As the compiler was given it.
  int line;
};

}  // namespace Engine
