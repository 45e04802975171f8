#include "platform/layout/node_makers.h"

#include <algorithm>
#include <cmath>

#include "platform/effects/particle_reader.h"
#include "platform/engine/label.h"
#include "platform/engine/nine_patch.h"
#include "platform/ui/control_button.h"
#include "platform/ui/menu.h"

namespace Engine::Markup {
namespace {

constexpr float kDefaultFontSize = 28;
constexpr float kCaptionPadding = 14;
constexpr float kIconGap = 8;

constexpr Choice<Vec2> kAnchors[] = {{"center", {0.5f, 0.5f}}, {"left", {0, 0.5f}},     {"right", {1, 0.5f}},
                                     {"top", {0.5f, 1}},       {"bottom", {0.5f, 0}},   {"top-left", {0, 1}},
                                     {"top-right", {1, 1}},    {"bottom-left", {0, 0}}, {"bottom-right", {1, 0}}};
constexpr Choice<BlendFunc> kBlends[] = {
    {"normal", kBlendNormal}, {"add", kBlendAdditive}, {"screen", kBlendScreen}, {"multiply", kBlendMultiply}};
constexpr Choice<TextHAlignment> kAlignments[] = {
    {"left", TextHAlignment::Left}, {"center", TextHAlignment::Center}, {"right", TextHAlignment::Right}};
constexpr Choice<TextVAlignment> kVerticalAlignments[] = {
    {"top", TextVAlignment::Top}, {"center", TextVAlignment::Center}, {"bottom", TextVAlignment::Bottom}};

std::optional<Vec2> readAnchor(Attributes& attributes) {
  return attributes.read("anchor", "an anchor", [](std::string_view text, const Scope& scope) {
    const std::optional<Vec2> named = choose(text, kAnchors);
    return named ? named : parsePair(text, scope);
  });
}

void applySize(Node& node, const NodeSource& source, std::optional<Size> fallback = {}) {
  const std::optional<Size> size = source.attributes.size("size", source.parentSize);
  if (size || fallback) node.setContentSize(size ? *size : *fallback);
}

void applyColor(Node& node, Attributes& attributes, Color4 fallback = kWhite) {
  const Color4 color = attributes.color("color").value_or(fallback);
  node.setColor(color.rgb());
  node.setOpacity(color.a);
}

template <class T>
Node* makeSheet(const NodeSource& source) {
  Node* node = create<T>();
  applySize(*node, source, source.parentSize);
  return node;
}

Node* makeGroup(const NodeSource& source) {
  Node* node = Node::create();
  applySize(*node, source);
  return node;
}

Node* makeFill(const NodeSource& source) {
  Node* fill = makeSheet<LayerColor>(source);
  applyColor(*fill, source.attributes, kBlack);
  return fill;
}

Node* makeClip(const NodeSource& source) {
  Node* clip = makeSheet<Node>(source);
  clip->setClipsToBounds(true);
  return clip;
}

void dressSprite(Sprite& sprite, const NodeSource& source) {
  Attributes& attributes = source.attributes;
  if (Texture* picture = attributes.picture("image")) sprite.setTexture(picture);
  applySize(sprite, source);
  applyColor(sprite, attributes);
  sprite.setFlippedX(attributes.flag("flip").value_or(false));
  sprite.setBlendFunc(attributes.choice("blend", kBlends).value_or(kBlendNormal));
  const std::optional<Size> box = attributes.size("fit", source.parentSize);
  if (const Size size = sprite.getContentSize(); box && !Rect(size).isEmpty()) {
    sprite.setScale(std::min(box->width / size.width, box->height / size.height));
  }
}

Node* makeSprite(const NodeSource& source) {
  Sprite* sprite = Sprite::create();
  dressSprite(*sprite, source);
  return sprite;
}

NinePatch* makeNinePatch(std::optional<Vec2> inset) {
  NinePatch* patch = NinePatch::create();
  if (inset) patch->setInsets({inset->x, inset->y, inset->x, inset->y});
  return patch;
}

Node* makePanel(const NodeSource& source) {
  NinePatch* panel = makeNinePatch(source.attributes.pair("inset"));
  dressSprite(*panel, source);
  return panel;
}

/// What labels and captions have in common. Without a text it is still read, since a style may bring the rest.
Label* makeText(const NodeSource& source, std::string_view colorAttribute) {
  Attributes& attributes = source.attributes;
  const Attribute* text = attributes.take("text");
  Label* label = Label::create(text ? source.words.textOf(*text) : "");
  TextStyle style;
  style.fontSize = attributes.number("font").value_or(kDefaultFontSize);
  style.color = attributes.color(colorAttribute).value_or(kWhite);
  style.outlineWidth = attributes.number("outline").value_or(0);
  style.outlineColor = attributes.color("outline-color").value_or(kBlack);
  style.kerning = attributes.number("kerning").value_or(0);
  style.horizontal = TextHAlignment::Center;
  style.vertical = TextVAlignment::Center;
  label->setStyle(style);
  return label;
}

Node* makeLabel(const NodeSource& source) {
  Attributes& attributes = source.attributes;
  Label* label = makeText(source, "color");
  const float anchorX = readAnchor(attributes).value_or(kAnchorCenter).x;
  const TextHAlignment likeAnchor = anchorX <= 0   ? TextHAlignment::Left
                                    : anchorX >= 1 ? TextHAlignment::Right
                                                   : TextHAlignment::Center;
  label->setAlignment(attributes.choice("align", kAlignments).value_or(likeAnchor),
                      attributes.choice("valign", kVerticalAlignments).value_or(TextVAlignment::Center));
  const std::optional<Size> box = attributes.size("box", source.parentSize);
  label->setContentSize(box.value_or(Size()));
  // A translation may run far longer than the English, and only a box makes it wrap and shrink.
  const Attribute* text = attributes.peek("text");
  if (text && !box && Words::isWord(*text))
    attributes.report(*text, "a label that shows a word needs a box=\"w,h\", in which every language must fit");
  if (!attributes.flag("wrap").value_or(true)) label->setOverflow(TextOverflow::Shrink);
  return label;
}

/// Lays the icon and the caption side by side in the middle of a button. A long caption shrinks.
void addCaption(Button& button, const NodeSource& source) {
  Attributes& attributes = source.attributes;
  const Size size = button.getContentSize();
  const Vec2 middle = size.center() + attributes.pair("text-offset", size).value_or(Vec2());
  const float iconScale = attributes.number("icon-scale").value_or(1);
  Texture* iconPicture = attributes.picture("icon");
  Label* caption = makeText(source, "text-color");

  const float iconWidth = iconPicture ? iconPicture->getContentSize().width * iconScale : 0;
  const float gap = iconPicture && !caption->getString().empty() ? kIconGap : 0;
  float textWidth = 0;
  if (!caption->getString().empty()) {
    textWidth = std::max(size.width - 2 * kCaptionPadding - iconWidth - gap, 0.0f);
    if (iconPicture) textWidth = std::min(textWidth, std::ceil(caption->getContentSize().width) + kIconGap);
    caption->setOverflow(TextOverflow::Shrink);
    caption->setDimensions(textWidth, size.height);
    caption->setPosition(middle + Vec2((iconWidth + gap) / 2, 0));
    button.addChild(caption);
  }
  if (iconPicture) {
    Sprite* icon = Sprite::createWithTexture(iconPicture);
    icon->setScale(iconScale);
    icon->setPosition(middle - Vec2((textWidth + gap) / 2, 0));
    button.addChild(icon);
  }
}

template <class T>
Node* makeButton(const NodeSource& source) {
  static constexpr Choice<Button::Look> kLooks[] = {
      {"image", Button::Look::Normal}, {"pressed", Button::Look::Pressed}, {"disabled", Button::Look::Disabled}};
  Attributes& attributes = source.attributes;
  Button* button = create<T>();
  applySize(*button, source);
  const bool stretches = attributes.take("size") != nullptr;
  const std::optional<Vec2> inset = attributes.pair("inset");
  const bool flipped = attributes.flag("flip").value_or(false);
  for (const auto& [name, look] : kLooks) {
    Texture* picture = attributes.picture(name);
    if (!picture) continue;
    Sprite* image = stretches ? makeNinePatch(inset) : Sprite::create();
    image->setTexture(picture);
    image->setFlippedX(flipped);
    button->setImage(look, image);
  }
  const Color4 tint = attributes.color("color").value_or(kWhite);
  button->setTint(tint.rgb());
  button->setOpacity(tint.a);
  button->setEnabled(attributes.flag("enabled").value_or(true));
  addCaption(*button, source);
  return button;
}

Node* makeParticles(const NodeSource& source) { return readParticles(source.attributes, source.parentSize); }

using Maker = Node* (*)(const NodeSource&);
constexpr Choice<Maker> kMakers[] = {{"layout", makeSheet<Layer>},
                                     {"effect", makeGroup},
                                     {"node", makeGroup},
                                     {"layer", makeSheet<Layer>},
                                     {"menu", makeSheet<Menu>},
                                     {"fill", makeFill},
                                     {"clip", makeClip},
                                     {"sprite", makeSprite},
                                     {"panel", makePanel},
                                     {"label", makeLabel},
                                     {"button", makeButton<MenuItemImage>},
                                     {"control", makeButton<ControlButton>},
                                     {"particles", makeParticles}};

}  // namespace

Node* makeNode(std::string_view element, const NodeSource& source) {
  const std::optional<Maker> maker = choose(element, kMakers);
  return maker ? (*maker)(source) : nullptr;
}

void dressLoadedNode(Node& node, std::string_view element, const NodeSource& source) {
  if (auto* sprite = dynamic_cast<Sprite*>(&node)) return dressSprite(*sprite, source);
  applySize(node, source, element == "node" ? Size() : source.parentSize);
}

void placeNode(Node& node, const NodeSource& source, bool centersOnAnchor) {
  Attributes& attributes = source.attributes;
  const std::optional<Vec2> anchor = readAnchor(attributes);
  if (anchor) node.setAnchorPoint(*anchor);
  if (const std::optional<Vec2> position = attributes.pair("at", source.parentSize)) {
    node.setPosition(*position);
  } else if (centersOnAnchor || anchor) {
    node.setPosition(node.getAnchorPoint().x * source.parentSize.width,
                     node.getAnchorPoint().y * source.parentSize.height);
  }
  if (const auto scale = attributes.pair("scale"))
    node.setScale(node.getScaleX() * scale->x, node.getScaleY() * scale->y);
  if (const auto rotation = attributes.number("rotation")) node.setRotation(*rotation);
  if (const auto z = attributes.integer("z")) node.setLocalZOrder(*z);
  if (const auto tag = attributes.integer("tag")) node.setTag(*tag);
  if (const auto visible = attributes.flag("visible")) node.setVisible(*visible);
  if (const auto opacity = attributes.number("opacity")) {
    node.setOpacity(static_cast<uint8_t>(std::lround(std::clamp(*opacity, 0.0f, 1.0f) * kOpaque)));
  }
  node.setCascadeOpacityEnabled(attributes.flag("cascade").value_or(!dynamic_cast<LayerColor*>(&node)));
}

}  // namespace Engine::Markup
