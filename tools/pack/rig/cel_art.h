#pragma once

#include <string>

#include "pack/diagnostics.h"
#include "pack/xml_node.h"

namespace Pack::Cast {

/// The cartoon's outline, outside the shape, in pixels.
constexpr double kOutlineWidth = 3.4;
/// How far a shape's shaded edge reaches in, in pixels.
constexpr double kShadeDepth = 5;

/// Turns the shorthand of the cast's drawings into plain SVG:
/// - `cel="fur"` on a shape, or on a group of shapes that melt into one, gives it the outline, shade and highlight of
///   that colour. What a shape holds, and the groups that a group holds, are markings, cut off at its edge.
/// - `paint="cream"` fills with a colour, or with its shade where a marking lies in the shade.
/// - `line="3"` strokes in ink, or in the colour `pen`.
/// - `colours="main=yellow"` names a colour, with its shade and highlight, for a subtree and what it uses.
/// Every line's width is multiplied by `lineWeight`. Each shorthand is held to its declaration, and a value that breaks
/// it is reported at its line of `file` and left out.
XmlNode ExpandCelArt(const XmlNode& root, const std::filesystem::path& file, double lineWeight,
                     Diagnostics& diagnostics);

/// The weight that keeps the lines of a scaled rig nearly as wide as everyone else's.
double LineWeightAt(double scale);

/// The style text that lets `name` stand for a colour of the palette, with its shade and highlight.
std::string ColourAlias(const std::string& name, const std::string& colour);

}  // namespace Pack::Cast
