/*
 * Turns the attributes of one layout element into a node. makeNode looks the element's name up in
 * kMakers and calls the maker found there, which creates the node and applies what belongs to its
 * kind; dressLoadedNode does this part for a node that a loader has made. placeNode applies the
 * attributes common to all nodes and has to come afterwards, because it multiplies the scale and
 * replaces the opacity that a maker may have set. The constants at the top tie an attribute's name
 * to its elements and its rule, and the makers read through them.
 */
#include "platform/layout/node_makers.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/label.h"
#include "platform/engine/nine_patch.h"
#include "platform/engine/particle_system.h"
#include "platform/ui/control_button.h"
#include "platform/ui/menu.h"

namespace Engine::Markup {
namespace {

// In points, for a label or caption that gives no `font`.
constexpr float kDefaultFontSize = 28;
// Kept free on either side of a caption, so the text of a button 200 wide gets 172 at most.
constexpr float kCaptionPadding = 14;
// Stands between icon and caption when a button has both, and also serves as slack in the width of
// the caption's box.
constexpr float kIconGap = 8;

// Shares of the node's size counted from its bottom left, so "top" has a y of 1. readAnchor tries
// these words before it tries a pair of numbers.
constexpr Choice<Vec2> kAnchors[] = {{"center", {0.5f, 0.5f}}, {"left", {0, 0.5f}},     {"right", {1, 0.5f}},
                                     {"top", {0.5f, 1}},       {"bottom", {0.5f, 0}},   {"top-left", {0, 1}},
                                     {"top-right", {1, 1}},    {"bottom-left", {0, 0}}, {"bottom-right", {1, 0}}};
constexpr Choice<BlendFunc> kBlends[] = {
    {"normal", kBlendNormal}, {"add", kBlendAdditive}, {"screen", kBlendScreen}, {"multiply", kBlendMultiply}};
constexpr Choice<TextHAlignment> kAlignments[] = {
    {"left", TextHAlignment::Left}, {"center", TextHAlignment::Center}, {"right", TextHAlignment::Right}};
constexpr Choice<TextVAlignment> kVerticalAlignments[] = {
    {"top", TextVAlignment::Top}, {"center", TextVAlignment::Center}, {"bottom", TextVAlignment::Bottom}};

using Engine::Declared;

// Sizes, fonts and particle counts past these are slips of the finger, not designs.
constexpr double kLargestSize = 4096;
constexpr double kLargestFont = 200;
constexpr double kLargestScale = 16;

// What every node takes. A position in points is held to the screen by the content check, where the node stands on it.
const Declared kAnchor{kLayoutFile, "any node", "anchor",
                       Numbers(2, 0, 1,
                               "shares of the node's size, or center left right top bottom top-left top-right "
                               "bottom-left bottom-right")};
// Multiplied into the scale that the node already has; a negative factor mirrors it.
const Declared kScale{kLayoutFile, "any node", "scale",
                      Number(-kLargestScale, kLargestScale,
                             "one factor for both sides, "
                             "or one each")};
const Declared kRotation{kLayoutFile, "any node", "rotation", Number(-720, 720, "clockwise degrees")};
const Declared kZ{kLayoutFile, "any node", "z", WholeNumber(-1000, 1000, "the drawing order among its siblings")};
const Declared kTag{kLayoutFile, "any node", "tag", WholeNumber(-1, 1 << 24, "the number that the code knows it by")};
const Declared kVisible{kLayoutFile, "any node", "visible", Flag()};
// A share of kOpaque. It replaces the alpha that came with a `color`, rather than being multiplied
// with it.
const Declared kOpacity{kLayoutFile, "any node", "opacity", Number(0, 1, "0 is unseen")};
// When it is missing, placeNode decides by the type of the node.
const Declared kCascade{kLayoutFile, "any node", "cascade", Flag()};
const Declared kSize{kLayoutFile, "any node", "size", Numbers(2, 0, kLargestSize, "points, or shares of the parent")};
/// A touch lands inside a button's box, so one of no width or height takes none.
const Declared kButtonSize{kLayoutFile, "button control", "size",
                           Numbers(2, 1, kLargestSize, "points, or shares of the parent; a touch lands inside it")};
// Its alpha becomes the node's opacity, except for particles, whose start colour takes all of it.
const Declared kColor{kLayoutFile, "fill sprite panel button control particles", "color", kLayoutColour};

// Pictures and their boxes.
const Declared kImage{kLayoutFile, "sprite panel particles", "image", Name("a picture of the packaged folder")};
const Declared kFlip{kLayoutFile, "sprite panel button control", "flip", Flag()};
const Declared kBlend{kLayoutFile, "sprite panel particles", "blend", Word("normal add screen multiply")};
// The picture keeps its proportions, so it may fill only one side of the box.
const Declared kFit{kLayoutFile, "sprite panel", "fit", Numbers(2, 0, kLargestSize, "the box that it is scaled into")};
const Declared kInset{kLayoutFile, "panel button control", "inset",
                      Numbers(2, 0, kLargestSize, "the size of the nine-patch's corners")};

// Texts.
const Declared kText{kLayoutFile, "label button control", "text", Text("what it shows, or @file.word")};
const Declared kFont{kLayoutFile, "label button control", "font", Number(1, kLargestFont, "points")};
const Declared kTextColor{kLayoutFile, "label", "color", kLayoutColour};
// Has a name of its own because `color` on a button is the tint of its pictures.
const Declared kCaptionColor{kLayoutFile, "button control", "text-color", kLayoutColour};
const Declared kOutline{kLayoutFile, "label button control", "outline", Number(0, 32, "points")};
const Declared kOutlineColor{kLayoutFile, "label button control", "outline-color", kLayoutColour};
const Declared kKerning{kLayoutFile, "label button control", "kerning", Number(-32, 32, "points between letters")};
const Declared kAlign{kLayoutFile, "label", "align", Word("left center right")};
const Declared kVerticalAlign{kLayoutFile, "label", "valign", Word("top center bottom")};
const Declared kBox{kLayoutFile, "label", "box",
                    Numbers(2, 0, kLargestSize, "the box that the text wraps and shrinks in")};
const Declared kWrap{kLayoutFile, "label", "wrap", Flag()};

// Buttons.
const Declared kNormalLook{kLayoutFile, "button control", "image", Name("a picture of the packaged folder")};
const Declared kPressedLook{kLayoutFile, "button control", "pressed", Name("a picture of the packaged folder")};
const Declared kDisabledLook{kLayoutFile, "button control", "disabled", Name("a picture of the packaged folder")};
const Declared kEnabled{kLayoutFile, "button control", "enabled", Flag()};
const Declared kTextOffset{kLayoutFile, "button control", "text-offset",
                           Numbers(2, -kLargestSize, kLargestSize, "points from the middle")};
const Declared kIcon{kLayoutFile, "button control", "icon", Name("a picture of the packaged folder")};
const Declared kIconScale{kLayoutFile, "button control", "icon-scale", Number(0, kLargestScale)};

// Particles.
const Declared kBurst{kLayoutFile, "particles", "burst",
                      WholeNumber(0, ParticleSettings::kMostParticles, "particles at the start")};
const Declared kRate{kLayoutFile, "particles", "rate",
                     Number(0, ParticleSettings::kMostParticles, "particles a second")};
const Declared kDuration{kLayoutFile, "particles", "duration",
                         Number(0, 3600, "seconds of emitting; 0 goes on until it is stopped")};
const Declared kArea{kLayoutFile, "particles", "area",
                     Numbers(2, 0, kLargestSize, "how far from the origin a particle may start, each way")};
const Declared kGravity{kLayoutFile, "particles", "gravity",
                        Numbers(2, -100 * kLargestSize, 100 * kLargestSize, "points a second, each second")};
const Declared kLife{kLayoutFile, "particles", "life",
                     Number(ParticleSettings::kShortestLife, ParticleSettings::kLongestLife, "seconds ~ their spread")};
const Declared kAngle{kLayoutFile, "particles", "angle",
                      Number(-720, 720, "degrees counter-clockwise from the right ~ their spread")};
const Declared kSpeed{kLayoutFile, "particles", "speed",
                      Number(0, 100 * kLargestSize, "points a second along its angle ~ their spread")};
const Declared kSpin{kLayoutFile, "particles", "spin",
                     Number(-100 * kLargestSize, 100 * kLargestSize, "clockwise degrees a second ~ their spread")};
const Declared kStartScale{kLayoutFile, "particles", "start-scale", Number(0, kLargestScale, "~ its spread")};
const Declared kEndScale{kLayoutFile, "particles", "end-scale", Number(0, kLargestScale, "~ its spread")};
const Declared kEndColor{kLayoutFile, "particles", "end-color", kLayoutColour};
const Declared kEmit{kLayoutFile, "particles", "emit", Flag()};

// Gives nothing if the attribute is missing, unreadable or outside 0 to 1, and callers then use
// their own default. makeLabel and placeNode both call it for a label, the first for the alignment
// and the second for the anchor itself.
std::optional<Vec2> readAnchor(Attributes& attributes) {
  const std::optional<Vec2> anchor =
      attributes.read(kAnchor, "an anchor", [](std::string_view text, const Scope& scope) {
        // A word wins; other text has to be a pair such as "0.5,1".
        const std::optional<Vec2> named = choose(text, kAnchors);
        return named ? named : parsePair(text, scope);
      });
  // The zeros only fill the array when there is no anchor. The test of `anchor` below comes first,
  // so they are not checked and a missing attribute is not dereferenced.
  const float sides[] = {anchor ? anchor->x : 0, anchor ? anchor->y : 0};
  return anchor && attributes.holdsRule(*attributes.peek(kAnchor), kAnchor, sides) ? anchor : std::nullopt;
}

// Without the attribute and without a fallback the node's size is left alone. Shares are taken of
// the parent's size. Buttons pass kButtonSize, whose least side is 1 instead of 0.
void applySize(Node& node, const NodeSource& source, std::optional<Size> fallback = {},
               const Declared& declared = kSize) {
  const std::optional<Size> size = source.attributes.size(declared, source.parentSize);
  if (size || fallback) node.setContentSize(size ? *size : *fallback);
}

// The colour is split because the node keeps its opacity apart from it. Both are written even
// without the attribute, so the fallback replaces whatever the node had.
void applyColor(Node& node, Attributes& attributes, Color4 fallback = kWhite) {
  const Color4 color = attributes.color(kColor).value_or(fallback);
  node.setColor(color.rgb());
  node.setOpacity(color.a);
}

// For elements that cover their parent unless they give a `size`.
template <class T>
Node* makeSheet(const NodeSource& source) {
  Node* node = create<T>();
  applySize(*node, source, source.parentSize);
  return node;
}

// Has no fallback, unlike makeSheet: a group without `size` keeps the size that it was created
// with and does not spread over its parent.
Node* makeGroup(const NodeSource& source) {
  Node* node = Node::create();
  applySize(*node, source);
  return node;
}

// Black when no colour is given, where the other users of applyColor start from white.
Node* makeFill(const NodeSource& source) {
  Node* fill = makeSheet<LayerColor>(source);
  applyColor(*fill, source.attributes, kBlack);
  return fill;
}

// Cuts its children off at its own bounds, which are the parent's size unless `size` narrows them.
Node* makeClip(const NodeSource& source) {
  Node* clip = makeSheet<Node>(source);
  clip->setClipsToBounds(true);
  return clip;
}

// Shared by sprites, panels and sprites from loaders. A missing `color`, `flip` or `blend` is
// written as its default, so a loaded sprite loses what its class had set for these. A missing
// image leaves its picture alone.
void dressSprite(Sprite& sprite, const NodeSource& source) {
  Attributes& attributes = source.attributes;
  if (Texture* picture = attributes.picture(kImage)) sprite.setTexture(picture);
  // Comes after the picture, so that a given `size` has the last word, and before `fit`, which
  // measures the result.
  applySize(sprite, source);
  applyColor(sprite, attributes);
  sprite.setFlippedX(attributes.flag(kFlip).value_or(false));
  sprite.setBlendFunc(attributes.choice(kBlend, kBlends).value_or(kBlendNormal));
  const std::optional<Size> box = attributes.size(kFit, source.parentSize);
  // An empty size is passed over, since it would be a divisor of zero below.
  if (const Size size = sprite.getContentSize(); box && !Rect(size).isEmpty()) {
    // The smaller ratio lets the whole picture fit. One of 200 x 100 in a box of 100 x 80 gets
    // min(0.5, 0.8) = 0.5 and shows as 100 x 50. A small picture is enlarged in the same way.
    sprite.setScale(std::min(box->width / size.width, box->height / size.height));
  }
}

Node* makeSprite(const NodeSource& source) {
  Sprite* sprite = Sprite::create();
  dressSprite(*sprite, source);
  return sprite;
}

// One pair serves all four insets, so opposite sides are alike. Without it the patch keeps the
// insets that it was created with.
NinePatch* makeNinePatch(std::optional<Vec2> inset) {
  NinePatch* patch = NinePatch::create();
  if (inset) patch->setInsets({inset->x, inset->y, inset->x, inset->y});
  return patch;
}

// `size` stretches the patch, while `fit` scales the finished panel and its corners with it.
Node* makePanel(const NodeSource& source) {
  NinePatch* panel = makeNinePatch(source.attributes.pair(kInset));
  dressSprite(*panel, source);
  return panel;
}

/// What labels and captions have in common. Without a text it is still read, since a style may bring the rest.
Label* makeText(const NodeSource& source, const Declared& colorAttribute) {
  Attributes& attributes = source.attributes;
  // A null text becomes an empty string, by which addCaption later knows that there is no caption
  // to show.
  const Attribute* text = attributes.take(kText);
  Label* label = Label::create(text ? source.words.textOf(*text) : "");
  TextStyle style;
  style.fontSize = attributes.number(kFont).value_or(kDefaultFontSize);
  // The caller chooses the attribute: `color` for a label, `text-color` for a caption.
  style.color = attributes.color(colorAttribute).value_or(kWhite);
  style.outlineWidth = attributes.number(kOutline).value_or(0);
  style.outlineColor = attributes.color(kOutlineColor).value_or(kBlack);
  style.kerning = attributes.number(kKerning).value_or(0);
  // Captions keep this centring; makeLabel sets its own alignment afterwards.
  style.horizontal = TextHAlignment::Center;
  style.vertical = TextVAlignment::Center;
  label->setStyle(style);
  return label;
}

// Relies on placeNode to set the anchor; here the anchor only helps to choose the alignment.
Node* makeLabel(const NodeSource& source) {
  Attributes& attributes = source.attributes;
  Label* label = makeText(source, kTextColor);
  const float anchorX = readAnchor(attributes).value_or(kAnchorCenter).x;
  // Text without `align` leans to the side on which it is anchored: an x of 0 gives left, 1 gives
  // right, and all between, such as 0.3 or the 0.5 of "top", gives center.
  const TextHAlignment likeAnchor = anchorX <= 0   ? TextHAlignment::Left
                                    : anchorX >= 1 ? TextHAlignment::Right
                                                   : TextHAlignment::Center;
  label->setAlignment(attributes.choice(kAlign, kAlignments).value_or(likeAnchor),
                      attributes.choice(kVerticalAlign, kVerticalAlignments).value_or(TextVAlignment::Center));
  const std::optional<Size> box = attributes.size(kBox, source.parentSize);
  label->setContentSize(box.value_or(Size()));
  // A translation may run far longer than the English, and only a box makes it wrap and shrink.
  const Attribute* text = attributes.peek(kText);
  // Literal text is exempt, as it does not change with the language. The mistake is only reported,
  // and the label is still made.
  if (text && !box && Words::isWord(*text))
    attributes.report(*text, "a label that shows a word needs a box=\"w,h\", in which every language must fit");
  // `wrap` counts as true when it is missing, and the label then keeps its own overflow mode.
  if (!attributes.flag(kWrap).value_or(true)) label->setOverflow(TextOverflow::Shrink);
  return label;
}

/// Lays the icon and the caption side by side in the middle of a button. A long caption shrinks.
void addCaption(Button& button, const NodeSource& source) {
  // Call it once the button has its size and pictures, because everything here is measured from
  // the button's content size.
  Attributes& attributes = source.attributes;
  const Size size = button.getContentSize();
  // Shares in `text-offset` are of the button, not of its parent. The offset moves the icon along
  // with the caption.
  const Vec2 middle = size.center() + attributes.pair(kTextOffset, size).value_or(Vec2());
  const float iconScale = attributes.number(kIconScale).value_or(1);
  Texture* iconPicture = attributes.picture(kIcon);
  Label* caption = makeText(source, kCaptionColor);

  const float iconWidth = iconPicture ? iconPicture->getContentSize().width * iconScale : 0;
  // An icon or a caption that stands alone needs no gap and so lands exactly in the middle.
  const float gap = iconPicture && !caption->getString().empty() ? kIconGap : 0;
  float textWidth = 0;
  if (!caption->getString().empty()) {
    // The maximum keeps a narrow button from asking for a negative width: one 20 wide would leave
    // 20 - 28 = -8 and gets 0.
    textWidth = std::max(size.width - 2 * kCaptionPadding - iconWidth - gap, 0.0f);
    // Beside an icon the box closes in on the text, or the icon would be pushed to the button's
    // edge. The natural width has to be measured before the box is set. Rounding up and the extra
    // gap keep the box wider than the text wherever the button has the room.
    if (iconPicture) textWidth = std::min(textWidth, std::ceil(caption->getContentSize().width) + kIconGap);
    caption->setOverflow(TextOverflow::Shrink);
    caption->setDimensions(textWidth, size.height);
    // Icon, gap and text are centred as one group, so each part moves by half the width of the
    // others. With a button 200 wide, an icon of 40 and a text of 70, the box is min(124, 78) =
    // 78; the caption moves right by 24 and the icon left by 43, and the group reaches from -63 to
    // 63.
    caption->setPosition(middle + Vec2((iconWidth + gap) / 2, 0));
    button.addChild(caption);
  }
  if (iconPicture) {
    Sprite* icon = Sprite::createWithTexture(iconPicture);
    icon->setScale(iconScale);
    // Without a caption both terms are 0, and the icon sits on the middle.
    icon->setPosition(middle - Vec2((textWidth + gap) / 2, 0));
    button.addChild(icon);
  }
}

// Builds both kinds of button, `T` being the class to create. The caption comes last because it
// depends on the button's size.
template <class T>
Node* makeButton(const NodeSource& source) {
  static const std::pair<const Declared*, Button::Look> kLooks[] = {{&kNormalLook, Button::Look::Normal},
                                                                    {&kPressedLook, Button::Look::Pressed},
                                                                    {&kDisabledLook, Button::Look::Disabled}};
  Attributes& attributes = source.attributes;
  Button* button = create<T>();
  applySize(*button, source, {}, kButtonSize);
  // Asks only whether the attribute is there. A button with a `size` gets nine-patches, which can
  // stretch to it, and one without gets plain sprites.
  const bool stretches = attributes.take(kButtonSize) != nullptr;
  // Has an effect only together with `size`, since plain sprites have no insets.
  const std::optional<Vec2> inset = attributes.pair(kInset);
  const bool flipped = attributes.flag(kFlip).value_or(false);
  for (const auto& [name, look] : kLooks) {
    Texture* picture = attributes.picture(*name);
    // A look without a picture is not set at all, so what it shows is up to the button.
    if (!picture) continue;
    Sprite* image = stretches ? makeNinePatch(inset) : Sprite::create();
    image->setTexture(picture);
    image->setFlippedX(flipped);
    button->setImage(look, image);
  }
  // Goes through setTint rather than applyColor, which would call setColor on the button.
  const Color4 tint = attributes.color(kColor).value_or(kWhite);
  button->setTint(tint.rgb());
  button->setOpacity(tint.a);
  button->setEnabled(attributes.flag(kEnabled).value_or(true));
  addCaption(*button, source);
  return button;
}

// "300 ~ 50" gives a value of 300 with a spread of 50, and a plain "300" a spread of 0. More than
// one "~", or a side that cannot be evaluated, gives nothing.
std::optional<ParticleSettings::Varied> parseVaried(std::string_view text, const Scope& scope) {
  const std::vector<std::string_view> sides = split(text, '~');
  if (sides.empty() || sides.size() > 2) return std::nullopt;
  const std::optional<float> value = evaluate(sides.front(), scope);
  const std::optional<float> spread = sides.size() == 2 ? evaluate(sides.back(), scope) : 0;
  return value && spread ? std::optional(ParticleSettings::Varied{*value, *spread}) : std::nullopt;
}

// Collects all settings before the system is created. The order of some reads matters, because
// later defaults are taken from earlier values.
Node* makeParticles(const NodeSource& source) {
  Attributes& attributes = source.attributes;
  // Each particle's own value lies within the spread, so both ends must hold the rule.
  const auto varied = [&](const Declared& declared, ParticleSettings::Varied fallback) {
    const std::optional<ParticleSettings::Varied> read =
        attributes.read(declared, "a number, or a number ~ its spread", parseVaried);
    if (!read) return fallback;
    // The spread may be written as negative, hence its absolute value. A speed of "10 ~ 20"
    // reaches from -10 to 30 and breaks the rule that begins at 0, so the fallback is used.
    const float ends[] = {read->value - std::abs(read->spread), read->value + std::abs(read->spread)};
    return attributes.holdsRule(*attributes.peek(declared), declared, ends) ? *read : fallback;
  };
  ParticleSettings settings;
  settings.burst = attributes.integer(kBurst).value_or(0);
  // A burst without a `rate` is a single puff, so nothing follows it. Without a burst the default
  // rate applies.
  settings.rate = attributes.number(kRate).value_or(settings.burst > 0 ? 0 : settings.rate);
  settings.duration = attributes.number(kDuration).value_or(0);
  settings.area = attributes.pair(kArea, source.parentSize).value_or(Vec2());
  settings.gravity = attributes.pair(kGravity).value_or(Vec2());
  settings.life = varied(kLife, settings.life);
  settings.angle = varied(kAngle, settings.angle);
  settings.speed = varied(kSpeed, settings.speed);
  settings.spin = varied(kSpin, settings.spin);
  settings.startScale = varied(kStartScale, settings.startScale);
  // Falls back to the start scale just read, its spread included, so it must come after it.
  settings.endScale = varied(kEndScale, settings.startScale);
  settings.startColor = attributes.color(kColor).value_or(kWhite);
  // By default a particle fades out in its own start colour, which must therefore be known by now.
  settings.endColor = attributes.color(kEndColor).value_or(Color4(settings.startColor.rgb(), 0));
  settings.blend = attributes.choice(kBlend, kBlends).value_or(kBlendNormal);

  ParticleSystem* particles = ParticleSystem::create(attributes.picture(kImage), settings);
  // A system that starts silent can be set going later, by an `emit` key of a timeline.
  if (!attributes.flag(kEmit).value_or(true)) particles->stopSystem();
  return particles;
}

using Maker = Node* (*)(const NodeSource&);
// Matches an element to its maker. An element that is not listed here gives null from makeNode, so
// a new kind of node needs an entry as well as its maker.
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

const Declared kAt{kLayoutFile, "any node", "at",
                   Numbers(2, -kLargestSize, kLargestSize,
                           "points from the parent's bottom left, or shares of its size; where the node stands on the "
                           "screen, within its 1136 x 640")};

Node* makeNode(std::string_view element, const NodeSource& source) {
  const std::optional<Maker> maker = choose(element, kMakers);
  return maker ? (*maker)(source) : nullptr;
}

// Beyond sprites only the size is applied. Without `size` a loaded `node` gets the empty Size,
// whatever its class had set, and any other element gets the parent's size.
void dressLoadedNode(Node& node, std::string_view element, const NodeSource& source) {
  if (auto* sprite = dynamic_cast<Sprite*>(&node)) return dressSprite(*sprite, source);
  applySize(node, source, element == "node" ? Size() : source.parentSize);
}

// Attributes that are missing leave the node as its maker or loader made it, apart from the
// position and the cascade, which have defaults here.
void placeNode(Node& node, const NodeSource& source, bool centersOnAnchor) {
  Attributes& attributes = source.attributes;
  const std::optional<Vec2> anchor = readAnchor(attributes);
  // Must come before the position, whose default is worked out from the anchor point.
  if (anchor) node.setAnchorPoint(*anchor);
  if (const std::optional<Vec2> position = attributes.pair(kAt, source.parentSize)) {
    node.setPosition(*position);
  } else if (centersOnAnchor || anchor) {
    // Puts the anchor at the same share of the parent: an anchor of "right" in a parent of 1136 x
    // 640 stands at (1136, 320).
    node.setPosition(node.getAnchorPoint().x * source.parentSize.width,
                     node.getAnchorPoint().y * source.parentSize.height);
  }
  // Multiplies, so that the scale from `fit` survives: a picture fitted at 0.5 with a `scale` of 2
  // ends at 1.
  if (const auto scale = attributes.pair(kScale))
    node.setScale(node.getScaleX() * scale->x, node.getScaleY() * scale->y);
  if (const auto rotation = attributes.number(kRotation)) node.setRotation(*rotation);
  if (const auto z = attributes.integer(kZ)) node.setLocalZOrder(*z);
  if (const auto tag = attributes.integer(kTag)) node.setTag(*tag);
  if (const auto visible = attributes.flag(kVisible)) node.setVisible(*visible);
  if (const auto opacity = attributes.number(kOpacity)) {
    // Rounded, since the cast alone would cut the fraction off.
    node.setOpacity(static_cast<uint8_t>(std::lround(*opacity * kOpaque)));
  }
  // Written even without the attribute: opacity passes on to the children by default, but a fill
  // keeps its own to itself.
  node.setCascadeOpacityEnabled(attributes.flag(kCascade).value_or(!dynamic_cast<LayerColor*>(&node)));
}

}  // namespace Engine::Markup
