/*
 * Rewrites the shorthand of a drawing into plain SVG by copying its tree from the top down. Expand
 * copies an ordinary element, dropping the shorthand and appending the fill, stroke or style it
 * stands for. An element with `cel` goes to ExpandCel, which stacks outline, shade and light from
 * copies of its shapes and calls Expand again for the markings. Colours stay CSS variables, to be
 * looked up when the result is drawn. One Expander serves the whole tree, since its counter keeps
 * the stencil ids apart.
 */
#include "pack/rig/cel_art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "pack/rig/words.h"

namespace Pack::Cast {
namespace {

using Attributes = std::vector<XmlNode::Attribute>;
using Engine::Declared;

/// The light comes from above and a little from the front.
constexpr double kLightSlant = 0.4;
// The part of the depth by which the base colour slides down over the highlight, leaving a bright
// rim at the top: 0.55 of 5 is 2.75 pixels.
constexpr double kHighlightShare = 0.55;

/// A tone of a colour, or the colour itself if it has no such tone.
std::string Tone(std::string_view colour, std::string_view tone = {}) {
  // "fur" with "-shade" gives "var(--fur-shade, var(--fur))", and without a tone "var(--fur)".
  const std::string base = "var(--" + std::string(colour);
  return tone.empty() ? base + ")" : base + std::string(tone) + ", " + base + "))";
}

// In SVG y grows downwards, so a positive depth moves up and to the right: 5 gives a shift of 2
// and -5.
std::string Shift(double depth) {
  return "translate(" + std::to_string(depth * kLightSlant) + " " + std::to_string(-depth) + ")";
}

/// A name of the palette's or of the rig's colours, which the drawing looks up: "fur".
bool IsColourName(std::string_view text) {
  const auto isNameCharacter = [](char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '-' || character == '_';
  };
  // all_of holds for an empty text, so that case needs its own test.
  return !text.empty() && std::ranges::all_of(text, isNameCharacter);
}

/// "main=yellow glow=red": names, each for a colour.
bool IsColourAliases(std::string_view text) {
  const std::vector<std::string> pairs = SplitWords(text);
  return !pairs.empty() && std::ranges::all_of(pairs, [](std::string_view pair) {
    // The first "=" divides the pair; a second one fails the name test, so "main=yellow=red" is
    // refused.
    const size_t equals = pair.find('=');
    return equals != pair.npos && IsColourName(pair.substr(0, equals)) && IsColourName(pair.substr(equals + 1));
  });
}

/// Every element of the art may hold these; they are gone once it is expanded.
constexpr const char* kAnyArt = "art: any element";
const Declared kCel{kRigFile, kAnyArt, "cel", Engine::Form("a colour of the palette or of the rig", IsColourName)};
const Declared kDepth{kRigFile, kAnyArt, "depth",
                      Engine::Number(0, 64, "pixels that a cel's shade reaches in; 5 by default")};
const Declared kPaint{kRigFile, kAnyArt, "paint", Engine::Form("a colour of the palette or of the rig", IsColourName)};
const Declared kLine{kRigFile, kAnyArt, "line",
                     Engine::Number(0, 64, "pixels of the stroke, or of a cel's outline, before the line weight")};
const Declared kPen{kRigFile, kAnyArt, "pen", Engine::Form("a colour of the palette or of the rig", IsColourName)};
const Declared kColourNames{kRigFile, kAnyArt, "colours",
                            Engine::Form("NAME=COLOUR, separated by blanks: a name for a colour of the palette or "
                                         "of the rig, with its shade and highlight",
                                         IsColourAliases)};
const Declared* const kShorthands[] = {&kCel, &kDepth, &kPaint, &kLine, &kPen, &kColourNames};

bool IsShorthand(const std::string& name) {
  return std::ranges::any_of(kShorthands, [&](const Declared* declared) { return name == declared->attribute; });
}

/// The attributes that belong to a cel as a whole rather than to its shape.
bool IsOuter(const std::string& name) { return name == "id" || name == "transform" || name == "opacity"; }

// Holds references to the path and the diagnostics, so both must outlive it.
class Expander {
 public:
  Expander(const std::filesystem::path& file, double lineWeight, Diagnostics& diagnostics)
      : m_file(file), m_lineWeight(lineWeight), m_diagnostics(diagnostics) {}

  // `tone` is the suffix for the colours of a marking: empty in the light, "-shade" in the shade.
  // A nested cel ignores it, as it draws a shade and highlight of its own.
  XmlNode Expand(const XmlNode& node, std::string_view tone) {
    if (node.Find(kCel.attribute)) return ExpandCel(node);
    XmlNode plain{node.name, {}, {}, node.text, node.line};
    for (const XmlNode::Attribute& attribute : node.attributes) {
      if (!IsShorthand(attribute.name)) plain.attributes.push_back(attribute);
    }
    const std::optional<std::string> paint = Text(node, kPaint);
    if (paint) plain.attributes.push_back({"fill", Tone(*paint, tone)});
    if (node.Find(kLine.attribute)) {
      const std::optional<std::string> pen = Text(node, kPen);
      plain.attributes.push_back({"stroke", pen ? Tone(*pen, tone) : Tone("ink")});
      plain.attributes.push_back({"stroke-width", std::to_string(Number(node, kLine, 0) * m_lineWeight)});
      // SVG fills a shape with black by default, so a bare line must say that it has no fill.
      if (!paint && !node.Find("fill")) plain.attributes.push_back({"fill", "none"});
    }
    if (const std::optional<std::string> colours = Text(node, kColourNames))
      plain.attributes.push_back({"style", Aliases(*colours)});
    for (const XmlNode& child : node.children) plain.children.push_back(Expand(child, tone));
    return plain;
  }

 private:
  static std::string Aliases(std::string_view list) {
    std::string style;
    for (const std::string& pair : SplitWords(list)) {
      const size_t equals = pair.find('=');
      style += ColourAlias(pair.substr(0, equals), pair.substr(equals + 1));
    }
    return style;
  }

  // In a group, the children that are not groups are the shapes and the inner groups are markings.
  // Any other element is itself the one shape, and all its child elements are markings. Text is
  // dropped.
  XmlNode ExpandCel(const XmlNode& node) {
    XmlNode cel{"g", {}, {}, {}, node.line};
    XmlNode own{node.name, {}, {}, {}, node.line};
    for (const XmlNode::Attribute& attribute : node.attributes) {
      // The shape is copied several times below, so what belongs to the whole goes on the wrapper:
      // the id appears once, the transform moves the stencils too, and the opacity fades the
      // finished stack as one.
      if (!IsShorthand(attribute.name)) (IsOuter(attribute.name) ? cel : own).attributes.push_back(attribute);
    }
    std::vector<XmlNode> shapes;
    XmlNode markings{"g", {}, {}, {}, node.line};
    if (node.name != "g") shapes.push_back(std::move(own));
    for (const XmlNode& child : node.children) {
      if (!child.IsText()) (node.name == "g" && child.name != "g" ? shapes : markings.children).push_back(child);
    }

    // A `cel` whose value breaks its rule is still expanded, in ink.
    const std::string colour = Text(node, kCel).value_or("ink");
    const double depth = Number(node, kDepth, kShadeDepth);
    const auto group = [&](Attributes attributes, std::vector<XmlNode> children) {
      return XmlNode{"g", std::move(attributes), std::move(children), {}, node.line};
    };
    const auto filled = [&](std::string_view tone, double lift) {
      // The fill is on the group, so a shape takes it only by inheriting: a fill of its own would
      // win over every tone.
      return group({{"fill", Tone(colour, tone)}, {"transform", Shift(lift)}}, shapes);
    };
    const XmlNode::Attribute inside = AddStencil(cel, shapes, 0);
    const XmlNode::Attribute inLight = AddStencil(cel, shapes, depth);
    // A stroke is centred on the edge and the fill covers its inner half, hence the doubling: at
    // weight 1 the default 3.4 gives a stroke of 6.8, with 3.4 left outside.
    const std::string outline = std::to_string(2 * m_lineWeight * Number(node, kLine, kOutlineWidth));
    // The lit part is cut to the shape moved up and right by `depth`, which leaves the shade bare
    // along the lower left edge. The base colour, slid the other way, bares the highlight at the
    // upper right.
    const XmlNode lit =
        group({inLight}, {filled("-light", 0), filled("", -depth * kHighlightShare), Expand(markings, "")});
    // Later children paint over earlier ones, so the outline comes first, then the shade, then
    // markings in their shade, and last the lit part with the markings again in their own tone.
    cel.children.push_back(group({{"fill", "none"}, {"stroke", Tone("ink")}, {"stroke-width", outline}}, shapes));
    cel.children.push_back(filled("-shade", 0));
    cel.children.push_back(group({inside}, {Expand(markings, "-shade"), lit}));
    return cel;
  }

  /// Defines a stencil of the shapes and gives the attribute that applies it. Several shapes need a mask, since a clip
  /// path has holes where shapes of opposite winding overlap.
  XmlNode::Attribute AddStencil(XmlNode& owner, const std::vector<XmlNode>& shapes, double lift) {
    const std::string id = "cel-stencil-" + std::to_string(m_stencils++);
    XmlNode stencil{"clipPath", {{"id", id}, {"transform", Shift(lift)}}, shapes, {}, owner.line};
    if (shapes.size() > 1) {
      // White lets everything through a mask. The shift goes on this group because a mask has no
      // transform in SVG 1.1, while a clip path does.
      const XmlNode white{"g", {{"fill", "#fff"}, {"transform", Shift(lift)}}, shapes, {}, owner.line};
      stencil = {"mask", {{"id", id}}, {white}, {}, owner.line};
    }
    owner.children.push_back({"defs", {}, {std::move(stencil)}, {}, owner.line});
    return {shapes.size() > 1 ? "mask" : "clip-path", "url(#" + id + ")"};
  }

  /// The value of a shorthand, if the node has one that holds its rule; one that breaks it is reported at its line.
  std::optional<std::string> Text(const XmlNode& node, const Declared& declared) const {
    const std::string* value = node.Find(declared.attribute);
    if (!value) return std::nullopt;
    if (const std::optional<std::string> complaint = declared.Complaint(*value)) {
      m_diagnostics.Error({m_file, node.LineOf(declared.attribute)}, *complaint);
      return std::nullopt;
    }
    return *value;
  }

  // An absent value and a broken one both give `fallback`, so a cel with a bad depth still gets 5.
  double Number(const XmlNode& node, const Declared& declared, double fallback) const {
    const std::optional<std::string> text = Text(node, declared);
    return text ? std::strtod(text->c_str(), nullptr) : fallback;
  }

  const std::filesystem::path& m_file;
  double m_lineWeight;
  Diagnostics& m_diagnostics;
  // Starts at 0 for each Expander, so the ids are unique only within one expanded tree.
  int m_stencils = 0;
};

}  // namespace

XmlNode ExpandCelArt(const XmlNode& root, const std::filesystem::path& file, double lineWeight,
                     Diagnostics& diagnostics) {
  return Expander(file, lineWeight, diagnostics).Expand(root, {});
}

// Scaling then leaves a line scale^0.25 times as wide: at scale 16 the weight is 0.125 and the
// line doubles instead of growing sixteenfold. The scale must be above 0.
double LineWeightAt(double scale) { return std::pow(scale, -0.75); }

std::string ColourAlias(const std::string& name, const std::string& colour) {
  // Each tone needs its own variable, since Tone looks for the suffixed name first: "main" for
  // "yellow" also defines "--main-shade" and "--main-light".
  std::string style;
  for (const char* tone : {"", "-shade", "-light"}) style += "--" + name + tone + ": " + Tone(colour, tone) + ";";
  return style;
}

}  // namespace Pack::Cast
