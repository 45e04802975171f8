/*
 * Tests the node itself first, then climbs through its parents and stops at the first clipping one
 * the point misses.
 */
#include "platform/ui/reach.h"

namespace Engine {

bool isWithinReach(const Node& node, Vec2 point) {
  if (!node.isVisibleWithAncestors() || !node.containsWorldPoint(point)) return false;
  for (const Node* above = node.getParent(); above; above = above->getParent()) {
    if (above->clipsToBounds() && !above->containsWorldPoint(point)) return false;
  }
  return true;
}

}  // namespace Engine
