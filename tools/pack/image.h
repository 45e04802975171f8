#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "pack/diagnostics.h"

using cairo_surface_t = struct _cairo_surface;
using RsvgHandle = struct _RsvgHandle;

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
  /// Whether any pixel is not wholly transparent.
  bool ShowsAnything() const;
  /// For drawing with cairo.
  cairo_surface_t* Surface() const { return m_surface.get(); }

 private:
  explicit Image(cairo_surface_t* surface);

  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> m_surface;
};

/// Where the elements of a self-contained SVG document put their ink, as the rasteriser draws it at its own size.
class SvgInk {
 public:
  explicit SvgInk(std::string_view svg);
  SvgInk(const SvgInk&) = delete;
  SvgInk& operator=(const SvgInk&) = delete;
  ~SvgInk();

  /// Where the ink of an element lies, by its id; of the whole document for an empty one.
  enum class Ink { None, Beside, Across, Within };
  Ink Of(const std::string& id) const;

 private:
  RsvgHandle* m_handle;
  double m_width = 0;
  double m_height = 0;
};

/// The PNG file for a self-contained SVG document, if `require`, which reports why it refuses one, takes the picture.
/// It is drawn only if the cache has never seen that document, and `require` judges it on every call.
std::optional<std::string> RenderPng(std::string_view svg, const Place& blame, Workbench& bench,
                                     const std::function<bool(const Image&)>& require);

}  // namespace Pack
