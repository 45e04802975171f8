/*
 * Applies the keys of a track to a node. Track::start sets the first key, and Track::advance then
 * carries the node from one time to another, blending properties such as position and switching
 * others such as visibility when a key is passed. TrackLoop repeats a set of tracks as an action,
 * for nodes that have no timeline.
 */
#include "platform/layout/track.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/actions.h"
#include "platform/engine/particle_system.h"
#include "platform/host/log.h"
#include "platform/ui/button.h"

namespace Engine {
namespace {

using Property = Track::Property;

// Depends on the order of the enum: the properties from Visible onwards cannot be blended.
bool switchesAtKeys(Property property) { return property >= Property::Visible; }

// Clamped before the cast, which is undefined for a float that does not fit a byte.
uint8_t toByte(float value) { return static_cast<uint8_t>(std::clamp<float>(std::round(value), 0, kOpaque)); }

/// The layout reader has made sure that a node of a timeline has the property, but a loop can be run on any node.
template <class Kind>
Kind* nodeWith(Node& node, const char* property) {
  auto* kind = dynamic_cast<Kind*>(&node);
  if (!kind) Host::logError("track: the node \"" + node.getName() + "\" has no property " + property);
  return kind;
}

void set(Node& node, Property property, const Track::Key& key) {
  const auto [a, b, c] = key.numbers;
  switch (property) {
    case Property::Position: return node.setPosition(a, b);
    case Property::X: return node.setPositionX(a);
    case Property::Y: return node.setPositionY(a);
    case Property::Scale: return node.setScale(a, b);
    case Property::Rotation: return node.setRotation(a);
    // Opacity keys hold shares from 0 to 1, whereas colour keys already hold byte values.
    case Property::Opacity: return node.setOpacity(toByte(a * kOpaque));
    case Property::Color: return node.setColor({toByte(a), toByte(b), toByte(c)});
    case Property::Size: return node.setContentSize({a, b});
    case Property::Visible: return node.setVisible(a != 0);
    case Property::Enabled:
      if (auto* button = nodeWith<Button>(node, "enabled")) button->setEnabled(a != 0);
      return;
    case Property::Image:
      if (auto* sprite = nodeWith<Sprite>(node, "image"))
        sprite->setSpriteFrame(SpriteFrame::create(key.picture, Rect(key.picture->getContentSize())));
      return;
    case Property::Emit:
      if (auto* particles = nodeWith<ParticleSystem>(node, "emit"))
        a != 0 ? particles->resetSystem() : particles->stopSystem();
      return;
  }
}

// Needs sorted keys and a time not before the first one, or next[-1] would lie outside them;
// advance sees to the latter. The easing is that of the key ahead. Between 0 at second 1 and 10 at
// second 3, an even easing gives 5 at second 2.
Track::Key blendAt(const std::vector<Track::Key>& keys, float time) {
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const Track::Key& key) { return key.time > time; });
  if (next == keys.end()) return keys.back();
  Track::Key blend = next[-1];
  const float share = ease(next->easing, (time - blend.time) / (next->time - blend.time));
  for (size_t i = 0; i < blend.numbers.size(); ++i) blend.numbers[i] += (next->numbers[i] - blend.numbers[i]) * share;
  return blend;
}

class TrackLoop : public Action {
 public:
  explicit TrackLoop(std::vector<Track> tracks) : m_tracks(std::move(tracks)) {
    for (const Track& track : m_tracks) m_length = std::max(m_length, track.length());
  }

  void start(Node& target) override {
    m_time = 0;
    for (const Track& track : m_tracks) track.start(target);
  }

  // Takes all the seconds for itself and returns false for as long as it has a length.
  bool advance(Node& target, float& seconds) override {
    if (m_length <= 0) return true;
    const float time = m_time + std::exchange(seconds, 0);
    // start also sets m_time to 0, so the new round is played from its beginning: with a length of
    // 2, a time of 2.5 goes from 0 to 0.5.
    if (time >= m_length) start(target);
    const float from = std::exchange(m_time, std::fmod(time, m_length));
    for (const Track& track : m_tracks) track.advance(target, from, m_time);
    return false;
  }

 private:
  std::vector<Track> m_tracks;
  float m_length = 0;
  float m_time = 0;
};

}  // namespace

void Track::start(Node& node) const {
  // Every other first key holds from the beginning, but particles must wait for theirs.
  const bool waits = property == Property::Emit && keys.front().time > 0;
  set(node, property, waits ? Key() : keys.front());
}

void Track::advance(Node& node, float from, float to) const {
  // A track past its end no longer touches the node.
  if (from >= length() || to < keys.front().time) return;
  if (!switchesAtKeys(property)) return set(node, property, blendAt(keys, to));
  for (const Key& key : keys) {
    // The start is excluded and the end included, so successive steps apply a key once. Several
    // keys within one step apply in order.
    if (key.time > from && key.time <= to) set(node, property, key);
  }
}

void loopTracks(Node& node, std::vector<Track> tracks) { node.runAction(create<TrackLoop>(std::move(tracks))); }

}  // namespace Engine
