#pragma once

#include <string_view>

#include "platform/engine/node.h"
#include "platform/layout/attributes.h"
#include "platform/layout/words.h"

/// From one element's attributes to its node, without children or bindings.
namespace Engine::Markup {

/// Where a node stands in its parent. Where it stands on the screen, the content check holds it to the screen.
extern const Declared kAt;

struct NodeSource {
  Attributes& attributes;
  Size parentSize;
  Words& words;
};

/// Null for an element that is no node.
Node* makeNode(std::string_view element, const NodeSource& source);
/// Does for a node from a loader what makeNode does for its own.
void dressLoadedNode(Node& node, std::string_view element, const NodeSource& source);
/// Applies the attributes that every node has. `centersOnAnchor` gives the default position to one without `at`.
void placeNode(Node& node, const NodeSource& source, bool centersOnAnchor);

}  // namespace Engine::Markup
