/*
 * Turns the attributes of one track or loop element into tracks for a node that its layout has
 * already placed. readTracks walks a table that pairs attributes with node properties. For an
 * attribute that is present it parses the keys, checks that the node has the property, checks the
 * values against the declared rule, then applies the delay and the base position. An attribute
 * that fails at one of these steps yields no track, and the walk goes on with the next.
 */
#include "platform/layout/track_reader.h"

#include <algorithm>

#include "platform/engine/particle_system.h"
#include "platform/engine/texture_cache.h"
#include "platform/ui/button.h"

namespace Engine::Markup {
namespace {

using Property = Track::Property;

// Bounds points to either side, and sizes from above. An offset is checked before the node's
// position is added, so their sum may lie beyond it.
constexpr double kFarthest = 4096;

// Each is "time: value easing; ..." or a value to set at the start, and the rule holds each key's value.
const Declared kTrackAt{kLayoutFile, "track loop", "at", Numbers(2, -kFarthest, kFarthest, "points in the parent")};
const Declared kTrackOffset{kLayoutFile, "track loop", "offset",
                            Numbers(2, -kFarthest, kFarthest, "points from the node's own at")};
const Declared kTrackX{kLayoutFile, "track loop", "x", Number(-kFarthest, kFarthest, "points in the parent")};
const Declared kTrackY{kLayoutFile, "track loop", "y", Number(-kFarthest, kFarthest, "points in the parent")};
const Declared kTrackScale{kLayoutFile, "track loop", "scale", Numbers(2, -16, 16, "one factor, or one for each side")};
const Declared kTrackRotation{kLayoutFile, "track loop", "rotation", Number(-36000, 36000, "clockwise degrees")};
const Declared kTrackOpacity{kLayoutFile, "track loop", "opacity", Number(0, 1, "0 is unseen")};
// A key's colour tints the node and leaves its opacity, which has a track of its own, so it has no alpha.
const Declared kTrackColor{kLayoutFile, "track loop", "color",
                           Colour("#rgb #rrggbb", "a tint; the opacity is a track of its own")};
const Declared kTrackSize{kLayoutFile, "track loop", "size", Numbers(2, 0, kFarthest, "points")};
const Declared kTrackVisible{kLayoutFile, "track loop", "visible", Flag()};
const Declared kTrackEnabled{kLayoutFile, "track loop", "enabled", Flag()};
const Declared kTrackImage{kLayoutFile, "track loop", "image", Name("a picture of the packaged folder")};
const Declared kTrackEmit{kLayoutFile, "track loop", "emit", Flag()};
const Declared kDelay{kLayoutFile, "track loop", "delay", Number(0, 600, "seconds that every key is shifted by")};

struct Animated {
  const Declared* declared;
  Property property;
};

// The order here is the order of the tracks that readTracks returns. `at` and `offset` both drive
// Position, so an element that writes both gives two tracks of that property.
constexpr Animated kProperties[] = {{&kTrackAt, Property::Position},
                                    {&kTrackOffset, Property::Position},
                                    {&kTrackX, Property::X},
                                    {&kTrackY, Property::Y},
                                    {&kTrackScale, Property::Scale},
                                    {&kTrackRotation, Property::Rotation},
                                    {&kTrackOpacity, Property::Opacity},
                                    {&kTrackColor, Property::Color},
                                    {&kTrackSize, Property::Size},
                                    {&kTrackVisible, Property::Visible},
                                    {&kTrackEnabled, Property::Enabled},
                                    {&kTrackImage, Property::Image},
                                    {&kTrackEmit, Property::Emit}};
constexpr Choice<Easing> kEasings[] = {
    {"linear", Easing::Linear},    {"step", Easing::Step},       {"in", Easing::In},
    {"out", Easing::Out},          {"in-out", Easing::InOut},    {"back-in", Easing::BackIn},
    {"back-out", Easing::BackOut}, {"elastic", Easing::Elastic}, {"bounce", Easing::Bounce}};

// Enabled, Image and Emit need a node of a certain class: the cast gives null for another, which
// reads as false.
bool hasProperty(Node* node, Property property) {
  if (property == Property::Enabled) return dynamic_cast<Button*>(node);
  if (property == Property::Image) return dynamic_cast<Sprite*>(node);
  if (property == Property::Emit) return dynamic_cast<ParticleSystem*>(node);
  return true;
}

// Fills the key's picture or its numbers, and gives false when the text holds no such value.
// Numbers that a property does not use stay 0.
bool parseValue(Track::Key& key, std::string_view text, const Scope& scope, const Declared& declared, Property property,
                Size parentSize) {
  if (property == Property::Image) {
    key.picture = TextureCache::instance().load(text);
    return key.picture != nullptr;
  }
  if (property == Property::Color) {
    const std::optional<Color4> color =
        declared.ProblemWith(resolveName(text, scope)) ? std::nullopt : parseColor(text, scope);
    if (color) key.numbers = {float(color->r), float(color->g), float(color->b)};
    return color.has_value();
  }
  if (property == Property::Position || property == Property::Size || property == Property::Scale) {
    const std::optional<Vec2> pair = parsePair(text, scope, property == Property::Scale ? Size(1, 1) : parentSize);
    if (pair) key.numbers = {pair->x, pair->y};
    return pair.has_value();
  }
  // What the value is measured against: the parent's width for x, its height for y, and 1 for the
  // rest.
  const float whole = property == Property::X ? parentSize.width : property == Property::Y ? parentSize.height : 1;
  const std::optional<float> number = evaluate(text, scope, whole);
  if (number) key.numbers = {*number};
  return number.has_value();
}

/// "time: value easing", of which only the value is needed.
std::optional<Track::Key> parseKey(std::string_view text, const Scope& scope, const Animated& animated,
                                   Size parentSize) {
  Track::Key key;
  if (const size_t colon = text.find(':'); colon != text.npos) {
    // A time that cannot be read becomes -1, which the check at the end refuses along with
    // negative times. Without a colon the time stays 0.
    key.time = evaluate(text.substr(0, colon), scope).value_or(-1);
    text = trim(text.substr(colon + 1));
  }
  // The last word is taken off only if it names an easing. "0.5: 10 20 out" gives time 0.5, easing
  // Out and the value "10 20"; in "0.5: 10 20" the word "20" is no easing and stays in the value.
  if (const size_t blank = text.rfind(' '); blank != text.npos) {
    if (const std::optional<Easing> easing = choose(text.substr(blank + 1), kEasings)) {
      key.easing = *easing;
      text = trim(text.substr(0, blank));
    }
  }
  const bool parsed = parseValue(key, text, scope, *animated.declared, animated.property, parentSize);
  return key.time >= 0 && parsed ? std::optional(key) : std::nullopt;
}

std::optional<Track> parseTrack(std::string_view text, const Scope& scope, const Animated& animated, Size parentSize) {
  Track track{animated.property, {}};
  for (std::string_view piece : split(text, ';')) {
    const std::optional<Track::Key> key = parseKey(piece, scope, animated, parentSize);
    // Equal times pass; only a step back in time is refused. The test for emptiness comes first,
    // since length() reads the last key.
    if (!key || (!track.keys.empty() && key->time < track.length())) return std::nullopt;
    track.keys.push_back(*key);
  }
  return track.keys.empty() ? std::nullopt : std::optional(track);
}

}  // namespace

std::vector<Track> readTracks(Attributes& attributes, const PlacedNode& target, std::vector<Place>* places) {
  const float delay = attributes.number(kDelay).value_or(0);
  std::vector<Track> tracks;
  for (const Animated& animated : kProperties) {
    // Named members rather than a structured binding: clang 14 lets no lambda capture a binding.
    const Declared* declared = animated.declared;
    const Property property = animated.property;
    const Attribute* taken = attributes.takeParts(*declared);
    if (!taken) continue;
    const Attribute& written = *taken;
    std::optional<Track> track = parseTrack(written.value, written.scope, animated, target.parentSize);
    if (!track) {
      attributes.reject(written,
                        "a list of \"time: value easing\" in order of time, each value " + declared->rule.Describe());
      continue;
    }
    if (!hasProperty(target.node, property)) {
      attributes.reject(written, "a property of this node");
      continue;
    }
    // A pair is judged by both numbers, anything else by the first. This comes before the shift
    // below, so the rule sees the values as written.
    const bool holds = std::all_of(track->keys.begin(), track->keys.end(), [&](const Track::Key& key) {
      const bool isPair = declared->rule.kind == Rule::Kind::Numbers;
      return attributes.holdsRule(written, *declared, std::span(key.numbers.data(), isPair ? 2 : 1));
    });
    if (!holds) continue;
    // An offset counts from where the node stands now, so the node must be placed before its
    // tracks are read. With the node at 100, 50 and a delay of 0.5, the key "1: 0 20" becomes time
    // 1.5 at 100, 70.
    const Vec2 base = declared == &kTrackOffset ? target.node->getPosition() : Vec2();
    for (Track::Key& key : track->keys) {
      key.time += delay;
      key.numbers[0] += base.x;
      key.numbers[1] += base.y;
    }
    tracks.push_back(std::move(*track));
    // Added together with the track, so that both lists share their indexes; a refused attribute
    // adds to neither.
    if (places) places->push_back(written.writtenAt());
  }
  return tracks;
}

}  // namespace Engine::Markup
