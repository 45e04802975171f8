#pragma once

#include <cstdint>

#include "pack/image.h"
#include "pack/rig/geometry.h"

using cairo_t = struct _cairo;

namespace Pack::Cast {

/// Draws on an image with cairo, for as long as it lives.
class Pen {
 public:
  explicit Pen(const Image& image);
  ~Pen();
  Pen(const Pen&) = delete;
  Pen& operator=(const Pen&) = delete;

  operator cairo_t*() const { return m_context; }

  /// Takes up a colour given as 0xRRGGBB.
  void Dip(std::uint32_t colour, double alpha = 1) const;
  /// Makes `frame` the frame of what is drawn next.
  void Enter(const Transform& frame) const;
  /// Lays the colour over whatever is drawn already, and nowhere else.
  void Tint(std::uint32_t colour, double strength) const;
  /// Makes what is drawn glow, while its dark lines stay dark.
  void Overexpose(double strength) const;
  void Paste(const Image& image, Point topLeft, double alpha = 1) const;

 private:
  cairo_t* m_context;
};

/// The smallest box that holds every visible pixel.
Box VisibleBox(const Image& image);

/// A copy of what lies in a box of whole pixels.
Image Crop(const Image& image, const Box& box);

}  // namespace Pack::Cast
