#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/layout/document.h"

namespace Engine {

/// The effect files that have been read, each under its base name; docs/effects.md describes them.
class EffectLibrary {
 public:
  static EffectLibrary& instance();

  /// Gives the key: "pot_effect" for "effect/pot_effect.ssbp". A bad file is logged and gives an empty key.
  std::string addData(std::string_view path);
  void clear() { m_files.clear(); }

  std::vector<std::string> animationNames(std::string_view key) const;
  /// Null when there is no such data or animation.
  const Markup::Element* find(std::string_view key, std::string_view animation) const;

 private:
  std::map<std::string, Markup::Element, std::less<>> m_files;
};

}  // namespace Engine
