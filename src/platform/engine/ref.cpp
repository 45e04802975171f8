#include "platform/engine/ref.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

// Never destroyed: static objects may still let go of nodes while the process ends.
std::vector<Ref*>& pool() {
  static auto& instance = *new std::vector<Ref*>;
  return instance;
}

}  // namespace

void Ref::release() {
  if (--m_references == 0) delete this;
}

void Ref::autorelease() { pool().push_back(this); }

void drainAutoreleasePool() {
  // Destructors may autorelease in their turn.
  while (!pool().empty()) {
    for (Ref* object : std::exchange(pool(), {})) object->release();
  }
}

}  // namespace Engine
