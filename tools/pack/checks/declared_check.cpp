/*
 * Keeps the list of the checks that exist, which the constructor and destructor maintain.
 */
#include "pack/checks/declared_check.h"

#include <algorithm>

namespace Pack {
namespace {

std::vector<const DeclaredCheck*>& Registry() {
  // Built on first use, so checks in other source files may be constructed earlier.
  static std::vector<const DeclaredCheck*> checks;
  return checks;
}

}  // namespace

DeclaredCheck::DeclaredCheck(const char* name, const char* holds) : name(name), holds(holds) {
  Registry().push_back(this);
}

DeclaredCheck::~DeclaredCheck() { std::erase(Registry(), this); }

const std::vector<const DeclaredCheck*>& DeclaredCheck::All() { return Registry(); }

}  // namespace Pack
