#include "framework/io/fixed_file.h"

#include <algorithm>
#include <cstdio>

namespace IO {
namespace {

std::vector<const FixedFile*>& Registry() {
  static std::vector<const FixedFile*> files;
  return files;
}

/// The values of one placeholder, such as "%02d", written as the pattern writes them.
std::vector<std::string> PiecesOf(const FilePart& part, const std::string& placeholder) {
  if (part.numbers.empty()) return part.words;
  std::vector<std::string> pieces;
  for (const int number : part.numbers) {
    char piece[32];
    std::snprintf(piece, sizeof piece, placeholder.c_str(), number);
    pieces.emplace_back(piece);
  }
  return pieces;
}

}  // namespace

FilePart FilePart::Numbers(int first, int count) {
  FilePart part({});
  for (int number = first; number < first + count; ++number) part.numbers.push_back(number);
  return part;
}

FixedFile::FixedFile(Kind kind, const char* pattern, std::vector<FilePart> parts, Engine::CodeLine namedAt)
    : m_kind(kind), m_pattern(pattern), m_parts(std::move(parts)), m_namedAt(namedAt) {
  Registry().push_back(this);
}

FixedFile::~FixedFile() { std::erase(Registry(), this); }

std::vector<std::string> FixedFile::AllNames() const {
  std::vector<std::string> names = {""};
  const std::string pattern = m_pattern;
  size_t part = 0;
  for (size_t at = 0; at < pattern.size();) {
    const size_t placeholder = pattern.find('%', at);
    const size_t end = placeholder == pattern.npos ? pattern.npos : pattern.find_first_of("sd", placeholder);
    for (std::string& name : names) name += pattern.substr(at, placeholder - at);
    if (end == pattern.npos || part == m_parts.size()) break;
    std::vector<std::string> longer;
    for (const std::string& name : names) {
      for (const std::string& piece : PiecesOf(m_parts[part], pattern.substr(placeholder, end + 1 - placeholder)))
        longer.push_back(name + piece);
    }
    names = std::move(longer);
    ++part;
    at = end + 1;
  }
  return names;
}

const std::vector<const FixedFile*>& FixedFile::All() { return Registry(); }

}  // namespace IO
