#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/diagnostics.h"
#include "platform/engine/declared.h"

namespace Pack {

/// "property: value" in a rule, with the line on which it is written.
struct CssDeclaration {
  std::string property;
  std::string value;
  int line = 0;
  /// What holds the value: the attribute of the property's name. Null for a variable.
  const Engine::Declared* declared = nullptr;

  /// "stroke-width: -3 must be ...", when the value, once its variables have theirs, breaks the rule.
  std::optional<std::string> Complaint(std::string_view resolved) const;
};

/// "selector, selector { declarations }".
struct CssRule {
  std::string selectors;
  std::vector<CssDeclaration> declarations;
  int line = 0;

  bool IsRoot() const { return selectors == ":root"; }
};

/// The CSS rules of art/palette.css or of a picture's <style>, read as far as they can be trusted.
struct StyleSheet {
  std::vector<CssRule> rules;
  /// The class names that the selectors name.
  std::vector<std::string> classes;
  /// Whether the text could be read to its end. A comment, a block or a rule that is left open swallows what follows,
  /// so the pictures are not drawn: the one error at the mistake would be followed by one for each thing lost.
  bool readable = true;
};

/// Reads CSS text that starts on `firstLine` of `file`. Each syntax error, each selector that selects otherwise than
/// by element and class, and each declaration that no attribute of a picture declares, or whose value breaks its rule,
/// is one error at its line. A value with a variable is held once the variable has its value, as it is drawn.
/// `:root { --name: value; }` sets variables, and is taken only where `rootSetsVariables`.
StyleSheet ReadStyleSheet(std::string_view css, const std::filesystem::path& file, int firstLine,
                          bool rootSetsVariables, Diagnostics& diagnostics);

/// The rules as CSS text again, each value as `resolve` makes it of its declaration.
template <typename Resolve>
std::string WriteStyleSheet(const std::vector<CssRule>& rules, const Resolve& resolve) {
  std::string css;
  for (const CssRule& rule : rules) {
    if (rule.IsRoot()) continue;
    css.append(rule.selectors).append(" {");
    for (const CssDeclaration& declaration : rule.declarations) {
      css.append(" ").append(declaration.property).append(": ").append(resolve(declaration)).append(";");
    }
    css.append(" }\n");
  }
  return css;
}

}  // namespace Pack
