#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/code_line.h"

namespace Pack {

/// Where something is written in the content. Line 0 stands for the file as a whole.
struct Place {
  std::filesystem::path file;
  int line = 0;

  /// "file:line", the form that editors jump to.
  std::string ToString() const;
};

/// A line of code as a place. A path that the compiler was given from the build folder is shown from the project's.
Place CodePlace(const Engine::CodeLine& code);

/// Collects the mistakes found in the content. Work goes on after a mistake, so that one run shows them all.
/// Not for sharing between threads: every job has its own.
class Diagnostics {
 public:
  /// Notes a mistake, unless the very same one is noted already.
  void Error(const Place& place, const std::string& message);
  void Append(const Diagnostics& other);

  bool HasErrors() const { return !m_lines.empty(); }
  /// One "file:line: error: message" per mistake, in the order they were found.
  const std::vector<std::string>& Lines() const { return m_lines; }
  /// The lines as one text.
  std::string Text() const;

 private:
  void Add(const std::string& line);

  std::vector<std::string> m_lines;
};

/// The text in double quotes, for messages.
std::string Quoted(std::string_view text);

}  // namespace Pack
