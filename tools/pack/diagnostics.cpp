/*
 * Formats places and mistakes as text, and keeps the mistakes in the order found, without repeats.
 */
#include "pack/diagnostics.h"

#include <algorithm>

namespace Pack {

Place CodePlace(const Engine::CodeLine& code) {
  const std::filesystem::path file = std::filesystem::path(code.file).lexically_normal();
  if (file.is_absolute()) return {file, code.line};
  std::filesystem::path fromProject;
  // Drops only the leading "..": "../../qv_code/a.inc" becomes "qv_code/a.inc". Normalising first
  // matters, since it resolves those further in.
  for (const std::filesystem::path& part : file) {
    if (part != ".." || !fromProject.empty()) fromProject /= part;
  }
  return {fromProject, code.line};
}

std::string Place::ToString() const { return line > 0 ? file.string() + ":" + std::to_string(line) : file.string(); }

void Diagnostics::Error(const Place& place, const std::string& message) {
  Add(place.ToString() + ": error: " + message);
}

void Diagnostics::Append(const Diagnostics& other) {
  // Goes through Add, so a mistake that several collections share is kept once.
  for (const std::string& line : other.m_lines) Add(line);
}

std::string Diagnostics::Text() const {
  std::string text;
  for (const std::string& line : m_lines) text += line + "\n";
  return text;
}

void Diagnostics::Add(const std::string& line) {
  // A broken shared definition is met once for every picture that uses it.
  if (std::find(m_lines.begin(), m_lines.end(), line) == m_lines.end()) m_lines.push_back(line);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace Pack
