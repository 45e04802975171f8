/*
 * Draws the node's content through a mask that the stencil paints, or plainly when there is no
 * stencil.
 */
#include "platform/engine/clipping_node.h"

#include "platform/engine/canvas.h"

namespace Engine {

void ClippingNode::drawWithChildren(Canvas& canvas, const DrawState& own, const DrawState& handedDown) {
  const auto drawContent = [&] { Node::drawWithChildren(canvas, own, handedDown); };
  if (!m_stencil) return drawContent();
  // Only the transform is handed on, so the stencil moves with this node but doesn't take its
  // tint.
  canvas.drawMasked([&] { m_stencil->visit(canvas, {own.transform}); }, drawContent);
}

}  // namespace Engine
