#pragma once

#include <array>
#include <vector>

#include "platform/engine/easing.h"
#include "platform/engine/node.h"
#include "platform/engine/texture.h"

namespace Engine {

/// The course of one property of a node through time.
struct Track {
  enum class Property { Position, X, Y, Scale, Rotation, Opacity, Color, Size, Visible, Enabled, Image, Emit };
  using Numbers = std::array<float, 3>;

  struct Key {
    float time = 0;
    Easing easing = Easing::Linear;  ///< of the way from the previous key to this one
    Numbers numbers{};
    RefPtr<Texture> picture;
  };

  /// Brings the node to the track's beginning.
  void start(Node& node) const;
  /// Takes the node from one time to a later one. Before its first key and after its last the track leaves it alone.
  void advance(Node& node, float from, float to) const;
  float length() const { return keys.back().time; }

  Property property = Property::Position;
  std::vector<Key> keys;  ///< in order of time; never empty
};

/// Plays tracks on a node over and over, whatever its timelines do.
void loopTracks(Node& node, std::vector<Track> tracks);

}  // namespace Engine
