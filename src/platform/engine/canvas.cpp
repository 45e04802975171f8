/*
 * Turns pictures, rectangles and polygons into triangles for the renderer, after leaving out what
 * cannot be seen. Node coordinates go through the state's transform into world points, with y
 * upwards, while picture sources count rows from the top. Clipping has two parts: m_visible is a
 * rectangle for quick rejection, and a mask level in the renderer gives the exact shape. Nested
 * clips narrow the one and raise the other, and both must be put back afterwards. The last two
 * functions map between frame pixels and the design area.
 */
#include "platform/engine/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/texture.h"

namespace Engine {
namespace {

bool isWhole(Vec2 pixels) {
  // Positions come out of float arithmetic and are seldom exactly whole, so a distance too small
  // to show is let through.
  constexpr float kUnseen = 1.0f / 512;
  return std::abs(pixels.x - std::round(pixels.x)) < kUnseen && std::abs(pixels.y - std::round(pixels.y)) < kUnseen;
}

/// Whether each pixel of the source covers exactly one of the frame.
bool liesOnPixels(const Rect& source, const Rect& quad, const Transform& toWorld, float pixelsPerPoint) {
  // The step in the frame for one source pixel. 64 source pixels over 32 points at 2 pixels a
  // point give 2 * 32 / 64 = 1. A step of -1 is a mirrored picture, which still fits pixel to
  // pixel; a turned one does not pass.
  const Vec2 across = toWorld.xAxis * (pixelsPerPoint * quad.width / source.width);
  const Vec2 up = toWorld.yAxis * (pixelsPerPoint * quad.height / source.height);
  return std::abs(across.x) == 1 && across.y == 0 && up.x == 0 && std::abs(up.y) == 1 && isWhole(source.origin()) &&
         isWhole({source.width, source.height}) && isWhole(toWorld.apply(quad.origin()) * pixelsPerPoint);
}

}  // namespace

Canvas::Canvas(std::shared_ptr<Renderer> renderer, Size area, float pixelsPerPoint)
    : m_renderer(std::move(renderer)), m_visible(area), m_pixelsPerPoint(pixelsPerPoint) {}

void Canvas::drawPicture(const DrawState& state, Texture& texture, const Rect& source, const Rect& target,
                         BlendFunc blend) {
  // Tested before makeResident, so that a picture out of sight does not have to be made resident.
  if (source.isEmpty() || state.transform.apply(target).intersection(m_visible).isEmpty()) return;
  const Texture::Resident& resident = texture.makeResident(m_renderer);
  const Rect& held = resident.area;

  // Transparent pixels can be left out only where they would change nothing. Elsewhere the margin is drawn by
  // stretching the transparent rim that the texture keeps.
  const Rect shown = blend.destination == BlendFactor::Zero ? source : source.intersection(held);
  if (resident.id == TextureId::None || shown.isEmpty()) return;

  const Vec2 stretch(target.width / source.width, target.height / source.height);
  // Places the part that is left where it would lie in the full picture. The source runs downwards
  // and the target upwards, so the offset is measured from the bottom: of 10 rows stretched to 20
  // points, rows 2 to 6 start (10 - 6) * 2 = 8 points up and are 8 high.
  const Rect quad(target.x + (shown.x - source.x) * stretch.x, target.y + (source.maxY() - shown.maxY()) * stretch.y,
                  shown.width * stretch.x, shown.height * stretch.y);
  // Counted within the area that the texture holds. It starts at the lowest row shown and has a
  // negative height, which pairs its origin with the quad's bottom left corner.
  const Rect texCoords((shown.x - held.x) / held.width, (shown.maxY() - held.y) / held.height, shown.width / held.width,
                       -shown.height / held.height);
  // Filtering is much of a software rasteriser's work, and changes nothing in a picture that lies on the pixels.
  const bool exact = liesOnPixels(shown, quad, state.transform, m_pixelsPerPoint);
  drawQuad(state, {resident.id, blend, exact ? TextureFilter::Nearest : texture.getFilter()}, resident.opaque, quad,
           texCoords);
}

void Canvas::fillRect(const DrawState& state, const Rect& rect, BlendFunc blend) {
  if (state.transform.apply(rect).intersection(m_visible).isEmpty()) return;
  drawQuad(state, {TextureId::None, blend}, true, rect, {});
}

void Canvas::drawQuad(const DrawState& state, Material material, bool opaque, const Rect& target,
                      const Rect& texCoords) {
  // An invisible tint draws nothing, except in a mask, where coverage counts and colour does not.
  if (state.tint.a == 0 && !m_drawingMask) return;
  // An opaque picture in an opaque tint covers what is behind it entirely, so replacing gives the
  // same result as blending.
  if (opaque && state.tint.a == kOpaque && material.blend == kBlendNormal) material.blend = kBlendReplace;

  const Color4 color = state.tint.premultiplied();
  const Transform& toWorld = state.transform;
  const Vertex bottomLeft{toWorld.apply(target.origin()), texCoords.origin(), color};
  const Vertex bottomRight{toWorld.apply(Vec2(target.maxX(), target.y)), {texCoords.maxX(), texCoords.y}, color};
  const Vertex topLeft{toWorld.apply(Vec2(target.x, target.maxY())), {texCoords.x, texCoords.maxY()}, color};
  const Vertex topRight{toWorld.apply(Vec2(target.maxX(), target.maxY())), {texCoords.maxX(), texCoords.maxY()}, color};
  const Vertex triangles[] = {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight};
  m_renderer->drawTriangles(material, triangles);
}

void Canvas::strokeRect(const DrawState& state, const Rect& rect, float lineWidth) {
  const float half = lineWidth / 2;
  // The line is centred on the edge. The horizontal bars take in the corners and the vertical ones
  // fit between them, so no spot is painted twice and a translucent tint stays even. A 10 by 10
  // rectangle with a line of 2 gets bars 12 wide and sides 8 high.
  for (const float y : {rect.y, rect.maxY()}) {
    fillRect(state, {rect.x - half, y - half, rect.width + lineWidth, lineWidth});
  }
  for (const float x : {rect.x, rect.maxX()}) {
    fillRect(state, {x - half, rect.y + half, lineWidth, rect.height - lineWidth});
  }
}

void Canvas::fillPolygon(const DrawState& state, std::span<const Vec2> corners) {
  const auto vertex = [&](size_t index) {
    return Vertex{state.transform.apply(corners[index]), {}, state.tint.premultiplied()};
  };
  // A fan around the first corner: five corners make three triangles, and fewer than three corners
  // draw nothing.
  for (size_t index = 2; index < corners.size(); ++index) {
    const Vertex triangle[] = {vertex(0), vertex(index - 1), vertex(index)};
    m_renderer->drawTriangles({}, triangle);
  }
}

void Canvas::drawMasked(const std::function<void()>& mask, const std::function<void()>& content) {
  // Inside a mask that is being drawn, a further mask is ignored and its content counts as part of
  // the outer one.
  if (m_drawingMask) return content();
  // Adding starts from the current level and drawing then uses the next one: 0 becomes 1, and a
  // mask inside that content makes it 2. Removing draws the same shape at the raised level and
  // steps back, so `mask` must cover the same area both times.
  const auto changeMask = [&](MaskMode mode, int step) {
    m_renderer->setMask(mode, m_maskLevel);
    m_drawingMask = true;
    mask();
    m_drawingMask = false;
    m_maskLevel += step;
    m_renderer->setMask(MaskMode::Draw, m_maskLevel);
  };
  changeMask(MaskMode::Add, +1);
  content();
  changeMask(MaskMode::Remove, -1);
}

void Canvas::drawClipped(const Transform& transform, const Rect& rect, const std::function<void()>& content) {
  const Rect outer = m_visible;
  // This is upright even when the transform turns the rectangle, so it can be larger than the
  // clip; the mask cuts the exact shape. When nothing is left, `content` is not called at all.
  m_visible = outer.intersection(transform.apply(rect));
  if (!m_visible.isEmpty()) drawMasked([&] { fillRect({transform}, rect); }, content);
  m_visible = outer;
}

void Canvas::drawInSlice(const Transform& transform, const Rect& rect, float from, float to,
                         const std::function<void()>& content) {
  if (to <= from || rect.isEmpty()) return;
  // Where a hand that has made this much of a turn meets the edge, were the rectangle a square.
  const auto onEdge = [&](float turn) {
    // Angles count anticlockwise from the right, turns clockwise from the top. Turn 0 becomes a
    // quarter turn, pointing up, and turn 0.25 becomes 0, pointing right.
    const Vec2 hand = Vec2::fromAngle(kFullTurn * (0.25f - turn));
    // Scales the longer component to one half, the distance from centre to edge in a square of
    // side 1. At turn 0.125 both are one half, which is the top right corner.
    const Vec2 reach = hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
    return rect.center() + Vec2(reach.x * rect.width, reach.y * rect.height);
  };
  std::vector<Vec2> slice{rect.center(), onEdge(from)};
  // A straight line between the two edge points would cut off the corners that the slice passes.
  // From 0 to 0.5 it takes in 0.125 and 0.375, the two on the right.
  for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
    if (corner > from && corner < to) slice.push_back(onEdge(corner));
  }
  slice.push_back(onEdge(to));
  drawMasked([&] { fillPolygon({transform}, slice); }, content);
}

Transform Canvas::snappedToPixels(Transform transform) const {
  const Vec2 pixel = transform.origin * m_pixelsPerPoint;
  // Only the origin moves; scale and rotation stay. At 2 pixels a point, 10.3 becomes pixel 20.6,
  // rounds to 21 and gives 10.5.
  transform.origin = Vec2(std::round(pixel.x), std::round(pixel.y)) / m_pixelsPerPoint;
  return transform;
}

Rect letterbox(Host::PixelSize frame) {
  // The smaller scale lets both sides fit. Each side is kept to at least one pixel, so that
  // frameToDesign does not divide by zero.
  const float scale = std::min(frame.width / kDesignSize.width, frame.height / kDesignSize.height);
  const float width = std::max(1.0f, std::round(kDesignSize.width * scale));
  const float height = std::max(1.0f, std::round(kDesignSize.height * scale));
  return {std::floor((frame.width - width) / 2), std::floor((frame.height - height) / 2), width, height};
}

Vec2 frameToDesign(Vec2 pixel, Host::PixelSize frame) {
  const Rect viewport = letterbox(frame);
  // Undoes the letterbox and turns y upwards. A point in the bars beside the picture is not
  // clamped and lands outside the design area.
  return {(pixel.x - viewport.x) * kDesignSize.width / viewport.width,
          (frame.height - pixel.y - viewport.y) * kDesignSize.height / viewport.height};
}

}  // namespace Engine
