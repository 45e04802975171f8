#pragma once

#include "platform/engine/code_line.h"

/// A key of a table that the code asks for, with the line of code that gives it: the content check reports a table
/// that lacks the row there, and names the table. A constant takes the line where it is declared:
///
///     inline constexpr CodeKey<int> kHeroCharacter{1};
///
/// A list of ids is a list file of one entry a line, from which a header makes its enum and the check its keys, each
/// with `__LINE__`.
template <class Key>
struct CodeKey {
  /// Explicit, lest a key that the code works out take the line where it is converted.
  constexpr explicit CodeKey(Key value, Engine::CodeLine line = {}) : key(value), givenAt(line) {}
  constexpr CodeKey(Key value, const char* keyName, Engine::CodeLine line) : key(value), name(keyName), givenAt(line) {}

  constexpr operator Key() const { return key; }

  Key key;
  const char* name = nullptr;  ///< As the code spells it, in a list of ids.
  Engine::CodeLine givenAt;
};
