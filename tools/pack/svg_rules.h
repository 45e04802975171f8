#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pack/diagnostics.h"
#include "pack/xml_node.h"
#include "platform/engine/declared.h"

namespace Pack {

/// The declaration of an attribute of an SVG element, on the element itself or on any element; null for one that
/// no picture may hold.
const Engine::Declared* SvgDeclaration(std::string_view element, std::string_view attribute);

/// What is wrong with a value of an attribute, once its variables have their values; a style is held property by
/// property. Nothing when it holds.
std::optional<std::string> SvgValueProblem(std::string_view element, std::string_view attribute,
                                           std::string_view value);

/// The declaration that holds a CSS property: the attribute of its name of `element`, or, for an empty one, of any
/// element; null for one that no picture draws.
const Engine::Declared* SvgPropertyDeclaration(std::string_view element, std::string_view property);

/// Whether a picture may hold such an element.
bool IsSvgElement(std::string_view element);

/// Reports an element that no declaration takes, each attribute that none takes, and each value that breaks its rule,
/// at its line. A value that holds a variable is held once the variable has its value, as the picture is drawn.
void CheckSvgElement(const XmlNode& node, const std::filesystem::path& file, Diagnostics& diagnostics);

// What the picture recipe reads of a sheet and its pictures.
extern const Engine::Declared kSvgWidth;
extern const Engine::Declared kSvgHeight;
extern const Engine::Declared kSvgDataFile;
extern const Engine::Declared kVariantOf;

}  // namespace Pack
