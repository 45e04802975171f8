#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "pack/diagnostics.h"

using cairo_surface_t = struct _cairo_surface;

namespace Pack {

struct Workbench;

/// A picture in memory.
class Image {
 public:
  /// A transparent picture.
  Image(int width, int height);

  /// Draws a self-contained SVG document (see SvgLibrary::Flatten) at the size that it states.
  static std::optional<Image> FromSvg(std::string_view svg, const Place& blame, Diagnostics& diagnostics);
  static std::optional<Image> FromPng(std::string_view png);
  std::string ToPng() const;

  int Width() const;
  int Height() const;
  /// 0xAARRGGBB with the colour multiplied by alpha; y runs down.
  std::uint32_t Pixel(int x, int y) const;
  /// For drawing with cairo.
  cairo_surface_t* Surface() const { return m_surface.get(); }

 private:
  explicit Image(cairo_surface_t* surface);

  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> m_surface;
};

/// The PNG file for a self-contained SVG document. It is drawn only if the cache has never seen that document.
std::optional<std::string> RenderPng(std::string_view svg, const Place& blame, Workbench& bench);

}  // namespace Pack
