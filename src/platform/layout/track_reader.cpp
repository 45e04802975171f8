#include "platform/layout/track_reader.h"

#include "platform/engine/particle_system.h"
#include "platform/engine/texture_cache.h"
#include "platform/ui/button.h"

namespace Engine::Markup {
namespace {

using Property = Track::Property;

constexpr std::string_view kOffset = "offset";
constexpr Choice<Property> kProperties[] = {{"at", Property::Position},
                                            {kOffset, Property::Position},
                                            {"x", Property::X},
                                            {"y", Property::Y},
                                            {"scale", Property::Scale},
                                            {"rotation", Property::Rotation},
                                            {"opacity", Property::Opacity},
                                            {"color", Property::Color},
                                            {"size", Property::Size},
                                            {"visible", Property::Visible},
                                            {"enabled", Property::Enabled},
                                            {"image", Property::Image},
                                            {"emit", Property::Emit}};
constexpr Choice<Easing> kEasings[] = {
    {"linear", Easing::Linear},    {"step", Easing::Step},       {"in", Easing::In},
    {"out", Easing::Out},          {"in-out", Easing::InOut},    {"back-in", Easing::BackIn},
    {"back-out", Easing::BackOut}, {"elastic", Easing::Elastic}, {"bounce", Easing::Bounce}};

bool hasProperty(Node* node, Property property) {
  if (property == Property::Enabled) return dynamic_cast<Button*>(node);
  if (property == Property::Image) return dynamic_cast<Sprite*>(node);
  if (property == Property::Emit) return dynamic_cast<ParticleSystem*>(node);
  return true;
}

bool parseValue(Track::Key& key, std::string_view text, const Scope& scope, Property property, Size parentSize) {
  if (property == Property::Image) {
    key.picture = TextureCache::instance().load(text);
    return key.picture != nullptr;
  }
  if (property == Property::Color) {
    const std::optional<Color4> color = parseColor(text, scope);
    if (color) key.numbers = {float(color->r), float(color->g), float(color->b)};
    return color.has_value();
  }
  if (property == Property::Position || property == Property::Size || property == Property::Scale) {
    const std::optional<Vec2> pair = parsePair(text, scope, property == Property::Scale ? Size(1, 1) : parentSize);
    if (pair) key.numbers = {pair->x, pair->y};
    return pair.has_value();
  }
  const float whole = property == Property::X ? parentSize.width : property == Property::Y ? parentSize.height : 1;
  const std::optional<float> number = evaluate(text, scope, whole);
  if (number) key.numbers = {*number};
  return number.has_value();
}

/// "time: value easing", of which only the value is needed.
std::optional<Track::Key> parseKey(std::string_view text, const Scope& scope, Property property, Size parentSize) {
  Track::Key key;
  if (const size_t colon = text.find(':'); colon != text.npos) {
    key.time = evaluate(text.substr(0, colon), scope).value_or(-1);
    text = trim(text.substr(colon + 1));
  }
  if (const size_t blank = text.rfind(' '); blank != text.npos) {
    if (const std::optional<Easing> easing = choose(text.substr(blank + 1), kEasings)) {
      key.easing = *easing;
      text = trim(text.substr(0, blank));
    }
  }
  return key.time >= 0 && parseValue(key, text, scope, property, parentSize) ? std::optional(key) : std::nullopt;
}

std::optional<Track> parseTrack(std::string_view text, const Scope& scope, Property property, Size parentSize) {
  Track track{property, {}};
  for (std::string_view piece : split(text, ';')) {
    const std::optional<Track::Key> key = parseKey(piece, scope, property, parentSize);
    if (!key || (!track.keys.empty() && key->time < track.length())) return std::nullopt;
    track.keys.push_back(*key);
  }
  return track.keys.empty() ? std::nullopt : std::optional(track);
}

}  // namespace

std::vector<Track> readTracks(Attributes& attributes, const PlacedNode& target) {
  const float delay = std::max(attributes.number("delay").value_or(0), 0.0f);
  std::vector<Track> tracks;
  for (const Choice<Property>& property : kProperties) {
    std::optional<Track> track = attributes.read(property.first, "a list of \"time: value easing\" in order of time",
                                                 [&](std::string_view text, const Scope& scope) {
                                                   return parseTrack(text, scope, property.second, target.parentSize);
                                                 });
    if (!track) continue;
    if (!hasProperty(target.node, property.second)) {
      attributes.reject(*attributes.take(property.first), "a property of this node");
      continue;
    }
    const Vec2 base = property.first == kOffset ? target.node->getPosition() : Vec2();
    for (Track::Key& key : track->keys) {
      key.time += delay;
      key.numbers[0] += base.x;
      key.numbers[1] += base.y;
    }
    tracks.push_back(std::move(*track));
  }
  return tracks;
}

}  // namespace Engine::Markup
