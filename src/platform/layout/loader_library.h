#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/code_line.h"
#include "platform/engine/node.h"

namespace Engine {

/// Whether a loader's nodes are given the timelines of their file (LayoutTarget::takeTimelines).
enum class Timelines { HandedOver, Withheld };

/// The timelines that a loader's nodes run by name, which every layout of that class must therefore have.
struct TimelineNames {
  std::span<const std::string_view> played = {};
  std::span<const std::string_view> awaited = {};  ///< The node waits for their ends, so they must not loop.
};

/// Makes the nodes to which a layout gives a `class`.
struct NodeLoader {
  /// An autoreleased node, or null when it could not be initialised.
  Node* (*createNode)() = nullptr;
  Timelines timelines = Timelines::HandedOver;
  TimelineNames runs = {};
  /// Where the code registers it, which is where the timelines that it runs are named.
  CodeLine registeredAt = {nullptr, 0};
};

/// The loaders by name. It is made on demand, so static initialisers may register.
class LoaderLibrary : public Ref {
 public:
  static LoaderLibrary& instance() {
    static LoaderLibrary library;
    return library;
  }

  /// A name that comes again replaces its loader.
  void add(std::string_view name, NodeLoader loader) { m_loaders[std::string(name)] = loader; }
  NodeLoader* find(std::string_view name) {
    const auto found = m_loaders.find(name);
    return found == m_loaders.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, NodeLoader, std::less<>> m_loaders;
};

/// The name under which the loader of a class is registered, which a layout gives as its `class`; empty until it is.
template <class T>
inline std::string_view registeredLoaderName;

/// Gives true, so that it can initialise a constant: `const bool kRegistered = registerLoader<Shop>("ShopLoader");`
template <class T>
bool registerLoader(std::string_view name, Timelines timelines = Timelines::HandedOver, TimelineNames runs = {},
                    CodeLine registeredAt = {}) {
  LoaderLibrary::instance().add(name, {[]() -> Node* { return create<T>(); }, timelines, runs, registeredAt});
  registeredLoaderName<T> = name;
  return true;
}
template <class T>
bool registerLoader(std::string_view name, TimelineNames runs, CodeLine registeredAt = {}) {
  return registerLoader<T>(name, Timelines::HandedOver, runs, registeredAt);
}

}  // namespace Engine
