#pragma once

#include "platform/engine/node.h"

namespace Engine {

/// Whether a touch at this point of the screen is meant for the node: it is inside, the node and its ancestors are
/// visible, and none of them clips the point away.
bool isWithinReach(const Node& node, Vec2 point);

}  // namespace Engine
