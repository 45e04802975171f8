#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The little language of a layout's attribute values.
namespace Engine::Markup {

/// A constant, parameter or loop index, on top of those that were known before it.
struct Variable {
  std::string name;
  std::string value;
  std::shared_ptr<const Variable> outer;
};
using Scope = std::shared_ptr<const Variable>;

Scope withVariable(Scope outer, std::string name, std::string value);
/// The value that a name stands for, through any number of other names; a text that is no name stands for itself.
std::string_view resolveName(std::string_view text, const Scope& scope);

/// Nothing when the text is no expression or its value isn't finite. `whole` is what 100% stands for.
std::optional<float> evaluate(std::string_view text, const Scope& scope, float whole = 1);
/// Whether the text is written as an expression, whatever its names stand for.
bool isWellFormed(std::string_view expression);
/// Whether a text with "{...}" in it is written as an expression, each field holding one (and its padding), and the
/// whole one once they are filled in with anything.
bool isWellFormedWithFields(std::string_view text);
/// Fills in every "{name}", "{expression}" and "{expression:02}". Nothing when one of them has no value.
std::optional<std::string> substitute(std::string_view text, const Scope& scope);

std::string_view trim(std::string_view text);
/// The trimmed, non-empty pieces between separators. A separator inside brackets doesn't count.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace Engine::Markup
