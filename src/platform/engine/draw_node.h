#pragma once

#include <vector>

#include "platform/engine/node.h"

namespace Engine {

/// Shows plain shapes, which stay until it is cleared. Mostly the stencil of a ClippingNode.
class DrawNode : public Node {
 public:
  static DrawNode* create() { return Engine::create<DrawNode>(); }

  void drawSolidRect(const Rect& rect, Color4 color) { m_shapes.push_back({rect, color, 0}); }
  void drawRect(const Rect& rect, Color4 color, float lineWidth = 1) { m_shapes.push_back({rect, color, lineWidth}); }
  void clear() { m_shapes.clear(); }

 protected:
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  struct Shape {
    Rect rect;
    Color4 color;
    float lineWidth;  ///< 0 fills
  };

  std::vector<Shape> m_shapes;
};

}  // namespace Engine
