#include "platform/effects/effect_library.h"

#include <algorithm>

namespace Engine {

EffectLibrary& EffectLibrary::instance() {
  static EffectLibrary library;
  return library;
}

std::string EffectLibrary::addData(std::string_view path) {
  std::string file(path);
  std::replace(file.begin(), file.end(), '\\', '/');
  Markup::Errors errors;
  std::optional<Markup::Element> root = Markup::expandFile(file, "effects", errors);
  if (!root) return {};
  for (const Markup::Element& effect : root->children) {
    if (effect.name != "effect" || !effect.find("name"))
      errors.report(effect.place, "expected an <effect> with a name");
  }
  if (errors.any()) return {};

  const std::string fileName = file.substr(file.rfind('/') + 1);
  std::string key = fileName.substr(0, fileName.rfind('.'));
  m_files[key] = std::move(*root);
  return key;
}

std::vector<std::string> EffectLibrary::animationNames(std::string_view key) const {
  std::vector<std::string> names;
  if (const auto file = m_files.find(key); file != m_files.end()) {
    for (const Markup::Element& effect : file->second.children) names.emplace_back(effect.text("name"));
  }
  return names;
}

const Markup::Element* EffectLibrary::find(std::string_view key, std::string_view animation) const {
  const auto file = m_files.find(key);
  if (file == m_files.end()) return nullptr;
  for (const Markup::Element& effect : file->second.children) {
    if (effect.text("name") == animation) return &effect;
  }
  return nullptr;
}

}  // namespace Engine
