#pragma once

#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "framework/util/string.h"
#include "platform/engine/code_line.h"

namespace IO {

/// What one placeholder of a file name's pattern stands for: each of some words, for a "%s", or a run of numbers,
/// for a "%d" or "%02d".
struct FilePart {
  template <class Words>
  FilePart(const Words& words) : words(std::begin(words), std::end(words)) {}
  FilePart(std::initializer_list<const char*> words) : words(words.begin(), words.end()) {}
  /// The word that each row holds in that member.
  template <class Rows, class Row>
  FilePart(const Rows& rows, const char* const Row::*word) {
    for (const Row& row : rows) words.emplace_back(row.*word);
  }
  /// `count` numbers from `first` on.
  static FilePart Numbers(int first, int count);

  std::vector<std::string> words;
  std::vector<int> numbers;  ///< In place of the words.
};

/// A file that the code asks for by a name of its own, such as a picture, a sound or a shader, or a family of them
/// whose names a pattern makes. It is declared beside the code that uses it, at namespace scope, and is listed for as
/// long as it exists: so the content check finds every one, and names this line for a file that no source makes.
///
///     const IO::FixedFile kTrough{IO::FixedFile::Picture, "ui_ingame_play/enemy_bar_bg.png"};
///     const IO::FixedFile kPieces{IO::FixedFile::Picture, "ui_main/main_pumo_img_%02d.png",
///                                 {IO::FilePart::Numbers(0, 12)}};
///     ... kPieces.Name(piece)
class FixedFile {
 public:
  enum Kind {
    File,
    Picture,  ///< Also found in the pictures' search path, and may begin with an assign such as "sprite:".
  };

  FixedFile(Kind kind, const char* name, Engine::CodeLine namedAt = {}) : FixedFile(kind, name, {}, namedAt) {}
  /// Each part fills the pattern's next placeholder.
  FixedFile(Kind kind, const char* pattern, std::vector<FilePart> parts, Engine::CodeLine namedAt = {});
  FixedFile(const FixedFile&) = delete;
  FixedFile& operator=(const FixedFile&) = delete;
  ~FixedFile();

  /// The name of a file without placeholders.
  const char* Name() const { return m_pattern; }
  /// The name of one of the family: the pattern with these values. A value beyond the parts makes a name that the
  /// content need not have.
  template <class... Values>
  Util::String Name(Values... values) const {
    return Util::String::StaticFormat(m_pattern, values...);
  }

  Kind GetKind() const { return m_kind; }
  Engine::CodeLine NamedAt() const { return m_namedAt; }
  /// Every name that the parts make.
  std::vector<std::string> AllNames() const;

  /// The fixed files of all the code that is linked, in the order they were made.
  static const std::vector<const FixedFile*>& All();

 private:
  Kind m_kind;
  const char* m_pattern;
  std::vector<FilePart> m_parts;
  Engine::CodeLine m_namedAt;
};

}  // namespace IO
