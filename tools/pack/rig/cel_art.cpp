#include "pack/rig/cel_art.h"

#include <cstdlib>

#include "pack/rig/words.h"

namespace Pack::Cast {
namespace {

using Attributes = std::vector<XmlNode::Attribute>;

/// The light comes from above and a little from the front.
constexpr double kLightSlant = 0.4;
constexpr double kHighlightShare = 0.55;

/// A tone of a colour, or the colour itself if it has no such tone.
std::string Tone(std::string_view colour, std::string_view tone = {}) {
  const std::string base = "var(--" + std::string(colour);
  return tone.empty() ? base + ")" : base + std::string(tone) + ", " + base + "))";
}

std::string Shift(double depth) {
  return "translate(" + std::to_string(depth * kLightSlant) + " " + std::to_string(-depth) + ")";
}

double NumberOf(const XmlNode& node, std::string_view attribute, double fallback) {
  const std::string* text = node.Find(attribute);
  return text ? std::atof(text->c_str()) : fallback;
}

/// The attributes that belong to a cel as a whole rather than to its shape.
bool IsOuter(const std::string& name) { return name == "id" || name == "transform" || name == "opacity"; }

bool IsShorthand(const std::string& name) {
  return name == "cel" || name == "depth" || name == "paint" || name == "line" || name == "pen" || name == "colours";
}

class Expander {
 public:
  explicit Expander(double lineWeight) : m_lineWeight(lineWeight) {}

  XmlNode Expand(const XmlNode& node, std::string_view tone) {
    if (node.Find("cel")) return ExpandCel(node);
    XmlNode plain{node.name, {}, {}, node.text, node.line};
    for (const XmlNode::Attribute& attribute : node.attributes) {
      if (!IsShorthand(attribute.name)) plain.attributes.push_back(attribute);
    }
    if (const std::string* paint = node.Find("paint")) plain.attributes.push_back({"fill", Tone(*paint, tone)});
    if (node.Find("line")) {
      plain.attributes.push_back({"stroke", node.Find("pen") ? Tone(node.Get("pen"), tone) : Tone("ink")});
      plain.attributes.push_back({"stroke-width", std::to_string(NumberOf(node, "line", 0) * m_lineWeight)});
      if (!node.Find("paint") && !node.Find("fill")) plain.attributes.push_back({"fill", "none"});
    }
    if (node.Find("colours")) plain.attributes.push_back({"style", Aliases(node.Get("colours"))});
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

  XmlNode ExpandCel(const XmlNode& node) {
    XmlNode cel{"g", {}, {}, {}, node.line};
    XmlNode own{node.name, {}, {}, {}, node.line};
    for (const XmlNode::Attribute& attribute : node.attributes) {
      if (!IsShorthand(attribute.name)) (IsOuter(attribute.name) ? cel : own).attributes.push_back(attribute);
    }
    std::vector<XmlNode> shapes;
    XmlNode markings{"g", {}, {}, {}, node.line};
    if (node.name != "g") shapes.push_back(std::move(own));
    for (const XmlNode& child : node.children) {
      if (!child.IsText()) (node.name == "g" && child.name != "g" ? shapes : markings.children).push_back(child);
    }

    const std::string_view colour = node.Get("cel");
    const double depth = NumberOf(node, "depth", kShadeDepth);
    const auto group = [&](Attributes attributes, std::vector<XmlNode> children) {
      return XmlNode{"g", std::move(attributes), std::move(children), {}, node.line};
    };
    const auto filled = [&](std::string_view tone, double lift) {
      return group({{"fill", Tone(colour, tone)}, {"transform", Shift(lift)}}, shapes);
    };
    const XmlNode::Attribute inside = AddStencil(cel, shapes, 0);
    const XmlNode::Attribute inLight = AddStencil(cel, shapes, depth);
    const std::string outline = std::to_string(2 * m_lineWeight * NumberOf(node, "line", kOutlineWidth));
    const XmlNode lit =
        group({inLight}, {filled("-light", 0), filled("", -depth * kHighlightShare), Expand(markings, "")});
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
      const XmlNode white{"g", {{"fill", "#fff"}, {"transform", Shift(lift)}}, shapes, {}, owner.line};
      stencil = {"mask", {{"id", id}}, {white}, {}, owner.line};
    }
    owner.children.push_back({"defs", {}, {std::move(stencil)}, {}, owner.line});
    return {shapes.size() > 1 ? "mask" : "clip-path", "url(#" + id + ")"};
  }

  double m_lineWeight;
  int m_stencils = 0;
};

}  // namespace

XmlNode ExpandCelArt(const XmlNode& root, double lineWeight) { return Expander(lineWeight).Expand(root, {}); }

double LineWeightAt(double scale) { return std::pow(scale, -0.75); }

std::string ColourAlias(const std::string& name, const std::string& colour) {
  std::string style;
  for (const char* tone : {"", "-shade", "-light"}) style += "--" + name + tone + ": " + Tone(colour, tone) + ";";
  return style;
}

}  // namespace Pack::Cast
