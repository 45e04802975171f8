/*
 * Keeps the list of existing code names, which their constructors and destructors maintain and All
 * hands out by reference.
 */
#include "platform/engine/code_name.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<const CodeName*>& Registry() {
  // Made on first use, so names at namespace scope can register in whatever order source files are
  // initialised.
  static std::vector<const CodeName*> names;
  return names;
}

}  // namespace

CodeName::CodeName(Kind kind, const char* name, std::initializer_list<Of> of, CodeLine namedAt)
    : m_kind(kind), m_name(name), m_of(of), m_namedAt(namedAt) {
  Registry().push_back(this);
}

CodeName::~CodeName() { std::erase(Registry(), this); }

const std::vector<const CodeName*>& CodeName::All() { return Registry(); }

}  // namespace Engine
