#pragma once

#include <vector>

#include "platform/layout/attributes.h"
#include "platform/layout/track.h"

namespace Engine::Markup {

/// A node as its layout left it, which is what the values of its tracks refer to.
struct PlacedNode {
  Node* node;
  Size parentSize;
};

/// One track for each property that a <track> or <loop> names. `places`, if given, takes where each track's value is
/// written, in the same order.
std::vector<Track> readTracks(Attributes& attributes, const PlacedNode& target, std::vector<Place>* places = nullptr);

}  // namespace Engine::Markup
