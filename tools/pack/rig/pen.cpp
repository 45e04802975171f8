/*
 * Draws onto images through a cairo context, and finds and cuts out the visible part of an image.
 * A pen's source, operator and frame last from call to call: Dip and Paste set the source, Enter
 * replaces the frame, and Tint and Overexpose switch the operator but leave it at OVER for the
 * drawing that follows. VisibleBox reads the pixels directly, while Crop copies them with a
 * short-lived pen.
 */
#include "pack/rig/pen.h"

#include <cairo.h>

namespace Pack::Cast {

Pen::Pen(const Image& image) : m_context(cairo_create(image.Surface())) {
  cairo_set_line_join(m_context, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(m_context, CAIRO_LINE_CAP_ROUND);
}

Pen::~Pen() { cairo_destroy(m_context); }

void Pen::Dip(std::uint32_t colour, double alpha) const {
  // In 0xFFF4E0 a shift of 8 picks F4, so green becomes 244 / 255, about 0.957.
  const auto channel = [&](int shift) { return ((colour >> shift) & 0xFF) / 255.0; };
  cairo_set_source_rgba(m_context, channel(16), channel(8), channel(0), alpha);
}

void Pen::Enter(const Transform& frame) const {
  const cairo_matrix_t matrix{frame.xAxis.x, frame.xAxis.y,  frame.yAxis.x,
                              frame.yAxis.y, frame.origin.x, frame.origin.y};
  // This replaces the matrix instead of multiplying it, so `frame` must lead straight to the
  // image's pixels, not to the frame entered before.
  cairo_set_matrix(m_context, &matrix);
}

void Pen::Tint(std::uint32_t colour, double strength) const {
  cairo_set_operator(m_context, CAIRO_OPERATOR_ATOP);
  Dip(colour, strength);
  cairo_paint(m_context);
  cairo_set_operator(m_context, CAIRO_OPERATOR_OVER);
}

void Pen::Overexpose(double strength) const {
  constexpr std::uint32_t kGlow = 0xFFF4E0;
  constexpr double kGlowShare = 0.25;
  Enter({});
  // The image is first copied into a group, so that no paint reads the surface that it writes to.
  cairo_push_group(m_context);
  cairo_set_source_surface(m_context, cairo_get_target(m_context), 0, 0);
  cairo_paint(m_context);
  cairo_pop_group_to_source(m_context);
  // Adding the image to itself scales each channel: at strength 0.5, 0.4 becomes 0.6 while 0 stays
  // 0.
  cairo_set_operator(m_context, CAIRO_OPERATOR_ADD);
  cairo_paint_with_alpha(m_context, strength);
  Tint(kGlow, strength * kGlowShare);
}

void Pen::Paste(const Image& image, Point topLeft, double alpha) const {
  cairo_set_source_surface(m_context, image.Surface(), topLeft.x, topLeft.y);
  // Parts are drawn at twice their size, so that the cheap filter is enough.
  cairo_pattern_set_filter(cairo_get_source(m_context), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(m_context, alpha);
}

Box VisibleBox(const Image& image) {
  // The top byte of a cairo ARGB32 pixel is its alpha, so comparing whole pixels tests for an
  // alpha of at least 4 in 255.
  constexpr std::uint32_t kFaintestVisible = 0x04000000;
  cairo_surface_flush(image.Surface());
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image.Surface()));
  const int stride = cairo_image_surface_get_stride(image.Surface()) / static_cast<int>(sizeof *pixels);
  int left = 0, top = 0, right = image.Width(), bottom = image.Height();
  const auto isBlank = [&](int x, int y, int step, int count) {
    // The pointer stays put after the last pixel, so that a column's long step never carries it
    // beyond the buffer.
    for (const std::uint32_t* pixel = pixels + y * stride + x; count > 0; --count, pixel += count > 0 ? step : 0) {
      if (*pixel >= kFaintestVisible) return false;
    }
    return true;
  };
  while (top < bottom && isBlank(0, top, 1, right)) ++top;
  // From here on some row is known to show something, so the loops below stop without a check of
  // their bounds.
  if (top == bottom) return {};
  while (isBlank(0, bottom - 1, 1, right)) --bottom;
  while (isBlank(left, top, stride, bottom - top)) ++left;
  while (isBlank(right - 1, top, stride, bottom - top)) --right;
  // Right and bottom lie just past the last visible pixel: a lone pixel at 3,4 gives 3,4,4,5.
  return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right), static_cast<double>(bottom)};
}

Image Crop(const Image& image, const Box& box) {
  Image cropped(static_cast<int>(box.Width()), static_cast<int>(box.Height()));
  Pen(cropped).Paste(image, {-box.left, -box.top});
  return cropped;
}

}  // namespace Pack::Cast
