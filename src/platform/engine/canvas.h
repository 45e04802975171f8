#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/engine/node.h"
#include "platform/engine/renderer.h"

namespace Engine {

class Texture;

/// What a node draws on. It leaves out what cannot be seen: shapes off the screen or outside the clip, and the
/// transparent margins of pictures.
class Canvas {
 public:
  /// `pixelsPerPoint` is how much the window enlarges the area.
  Canvas(std::shared_ptr<Renderer> renderer, Size area, float pixelsPerPoint);

  /// Stretches `source` (pixels from the texture's top left) over `target`. A negative target size mirrors it.
  void drawPicture(const DrawState& state, Texture& texture, const Rect& source, const Rect& target,
                   BlendFunc blend = {});
  /// These three draw in the state's tint.
  void fillRect(const DrawState& state, const Rect& rect, BlendFunc blend = {});
  void strokeRect(const DrawState& state, const Rect& rect, float lineWidth);
  /// The polygon must be wholly in sight of its first corner, as a convex one or a pie slice is.
  void fillPolygon(const DrawState& state, std::span<const Vec2> corners);

  /// Lets `content` touch only what `mask` covers. The mask is called twice, and its colours don't matter.
  void drawMasked(const std::function<void()>& mask, const std::function<void()>& content);
  void drawClipped(const Transform& transform, const Rect& rect, const std::function<void()>& content);
  /// Clips to the slice of the rectangle between two fractions of a clockwise turn from twelve o'clock.
  void drawInSlice(const Transform& transform, const Rect& rect, float from, float to,
                   const std::function<void()>& content);

  /// The part of the world in which drawing has an effect.
  const Rect& visibleArea() const { return m_visible; }
  float pixelsPerPoint() const { return m_pixelsPerPoint; }
  /// Moves a transform's origin onto a pixel corner, which keeps text and tiles crisp.
  Transform snappedToPixels(Transform transform) const;

 private:
  void drawQuad(const DrawState& state, Material material, bool opaque, const Rect& target, const Rect& texCoords);

  std::shared_ptr<Renderer> m_renderer;
  Rect m_visible;
  float m_pixelsPerPoint;
  int m_maskLevel = 0;
  bool m_drawingMask = false;
};

/// The largest rectangle of whole pixels with the design area's shape, in the middle of the frame.
Rect letterbox(Host::PixelSize frame);
/// From pixels counted from the frame's top left to the design area.
Vec2 frameToDesign(Vec2 pixel, Host::PixelSize frame);

}  // namespace Engine
