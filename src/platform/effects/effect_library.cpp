/*
 * Loads files of effects and finds single effects in them by name. addData expands a file, checks
 * its effects against the rules declared at the top, and stores the tree under a key that it
 * returns. The caller passes that key to animationNames and find, which read the stored trees. A
 * file with any error is not stored, and its key comes back empty.
 */
#include "platform/effects/effect_library.h"

#include <algorithm>

#include "platform/engine/declared.h"
#include "platform/layout/attributes.h"

namespace Engine {
namespace {

constexpr const char* kEffect = "effect";
/// A frame or so, and a decoration of a moment rather than a scene.
constexpr double kShortestPlay = 0.02;
constexpr double kLongestPlay = 10;

// Only spaces and tabs count as blanks here; a slash is allowed.
bool IsEffectName(std::string_view name) { return !name.empty() && name.find_first_of(" \t") == name.npos; }

const Declared kEffects{kEffect, "effects", "",
                        Text("<effect> elements, with the templates, styles and constants that they share")};
const Declared kEffectElement{kEffect, "effect", "", Text("the nodes of one effect around the point (0, 0)")};
const Declared kEffectName{
    kEffect, "effect", "name",
    Form("a name without blanks, such as FOLDER/NAME, by which the code plays it, once in a file", IsEffectName)};
const Declared kEffectLength{kEffect, "effect", "length",
                             Number(kShortestPlay, kLongestPlay, "seconds that one play lasts, by default its keys")};

}  // namespace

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
  // The root takes only the imports, which the expansion has read; any other attribute is reported as unknown.
  Markup::Attributes{*root, errors};
  // The keys are views of the names inside root, so root must not be moved or changed until the
  // loop is done.
  std::map<std::string_view, int> linesByName;
  for (const Markup::Element& effect : root->children) {
    const Markup::Attribute* name = effect.find(kEffectName.attribute);
    if (effect.name != kEffectElement.element || !name) {
      errors.report(effect.place, "expected an <effect> with a name");
      continue;
    }
    // Only a name that passes its rule is entered in the map. For a repeated one, emplace leaves
    // the earlier entry alone and hands it back, which supplies the line number for the message.
    if (const auto problem = kEffectName.ProblemWith(name->value)) {
      errors.report(*name, std::string(kEffectName.attribute) + "=\"" + name->value + "\" " + *problem);
    } else if (const auto [first, isNew] = linesByName.emplace(name->value, name->place.line); !isNew) {
      errors.report(*name, "the effect \"" + name->value + "\" is on line " + std::to_string(first->second) +
                               " too, and only the first would play");
    }
    const Markup::Attribute* length = effect.find(kEffectLength.attribute);
    const std::optional<float> seconds = length ? Markup::evaluate(length->value, length->scope) : 0;
    // A missing length is fine and skips the check. std::to_string rounds to six decimals, which
    // helps at the limit: 0.02 as a float lies just below 0.02, but is checked as 0.020000.
    if (length && (!seconds || kEffectLength.ProblemWith(std::to_string(*seconds)))) {
      errors.report(*length, std::string(kEffectLength.attribute) + "=\"" + length->value + "\" must be " +
                                 kEffectLength.rule.Describe());
    }
  }
  // Waiting until here lets one load report the problems of all the effects.
  if (errors.any()) return {};

  // "fx\hit.xml" has become "fx/hit.xml" and gives the key "hit". Without a slash, rfind gives
  // npos, and adding 1 wraps to 0, so the whole name is kept. Folders are not part of the key: a
  // later file of the same name replaces the earlier one.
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

// The result points into the stored tree, so don't hold it across an addData that gives the same
// key.
const Markup::Element* EffectLibrary::find(std::string_view key, std::string_view animation) const {
  const auto file = m_files.find(key);
  if (file == m_files.end()) return nullptr;
  for (const Markup::Element& effect : file->second.children) {
    if (effect.text("name") == animation) return &effect;
  }
  return nullptr;
}

}  // namespace Engine
