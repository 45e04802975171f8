/*
 * Paints the stored shapes in the order they were added, so later ones cover earlier ones.
 */
#include "platform/engine/draw_node.h"

#include "platform/engine/canvas.h"

namespace Engine {

void DrawNode::draw(Canvas& canvas, const DrawState& state) {
  for (const Shape& shape : m_shapes) {
    // Multiplying by the node's tint lets the shapes fade with it.
    const DrawState painted{state.transform, state.tint * shape.color};
    if (shape.lineWidth > 0) {
      canvas.strokeRect(painted, shape.rect, shape.lineWidth);
    } else {
      canvas.fillRect(painted, shape.rect);
    }
  }
}

}  // namespace Engine
