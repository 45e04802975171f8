/*
 * Turns SVG documents into PNG bytes with librsvg and cairo, and measures where their ink falls.
 * RenderPng ties the steps together: the cache supplies the PNG or has it drawn, then the picture,
 * fresh or decoded from those bytes, is checked for size and handed to the caller's test. Mistakes
 * in a drawing go to the diagnostics at the place to blame, and an empty result tells the caller
 * to stop.
 */
#include "pack/image.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>

#include "pack/recipe.h"

namespace Pack {
namespace {

/// The largest texture that every graphics card takes.
constexpr int kLargestSide = 4096;
// The alpha bits of a pixel, which cairo keeps in the top byte of a native 32-bit word.
constexpr std::uint32_t kOpaque = 0xFF000000;

// Both ends count, so 1 and 4096 pass and 0.5 does not. NaN fails the comparisons and is refused
// too.
bool IsUsableSide(double pixels) { return pixels >= 1 && pixels <= kLargestSide; }

/// Whether a picture of this size is one that the game can load; else a mistake at `blame`.
bool RequireUsableSize(double width, double height, const Place& blame, Diagnostics& diagnostics) {
  if (IsUsableSide(width) && IsUsableSide(height)) return true;
  diagnostics.Error(blame, "a picture needs a width and a height of 1 to " + std::to_string(kLargestSide));
  return false;
}

}  // namespace

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

// Takes over the caller's reference, which is dropped with the Image. Cairo hands out an error
// surface rather than null, so failure shows in the surface's status.
Image::Image(cairo_surface_t* surface) : m_surface(surface, cairo_surface_destroy) {}

std::optional<Image> Image::FromSvg(std::string_view svg, const Place& blame, Diagnostics& diagnostics) {
  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (handle) {
    RsvgRectangle viewport{};
    // A document without a size in pixels, such as one with a width in percent, counts as 0 by 0,
    // so the check below refuses it.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height))
      viewport.width = viewport.height = 0;
    if (!RequireUsableSize(viewport.width, viewport.height, blame, diagnostics)) return std::nullopt;
    // The surface needs whole pixels, so a width of 10.2 gets 11 and the last fraction is not cut
    // off. The viewport stays at 10.2, so the drawing is not stretched. Rounding up cannot pass
    // the limit, as that is a whole number.
    Image image(static_cast<int>(std::ceil(viewport.width)), static_cast<int>(std::ceil(viewport.height)));
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> pen(cairo_create(image.Surface()), cairo_destroy);
    if (rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error)) return image;
  }
  // Reached when either the parsing or the drawing failed; each of them fills in the error.
  diagnostics.Error(blame, std::string("the picture cannot be drawn: ") + error->message);
  return std::nullopt;
}

std::optional<Image> Image::FromPng(std::string_view png) {
  // Cairo calls this repeatedly for the next bytes. Each call cuts what it took from the front of
  // the view, which is the function's own copy, so the caller's stays as it was. Data that ends
  // early is an error, not a short read.
  const auto read = [](void* closure, unsigned char* bytes, unsigned size) {
    std::string_view& rest = *static_cast<std::string_view*>(closure);
    if (rest.size() < size) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(bytes, rest.data(), size);
    rest.remove_prefix(size);
    return CAIRO_STATUS_SUCCESS;
  };
  Image image(cairo_image_surface_create_from_png_stream(read, &png));
  if (cairo_surface_status(image.Surface()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  return image;
}

std::string Image::ToPng() const {
  const auto write = [](void* closure, const unsigned char* bytes, unsigned size) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(bytes), size);
    return CAIRO_STATUS_SUCCESS;
  };
  std::string png;
  cairo_surface_write_to_png_stream(Surface(), write, &png);
  return png;
}

int Image::Width() const { return cairo_image_surface_get_width(Surface()); }

int Image::Height() const { return cairo_image_surface_get_height(Surface()); }

std::uint32_t Image::Pixel(int x, int y) const {
  // Cairo may hold back drawing, so it must be flushed before the memory is read.
  cairo_surface_flush(Surface());
  // Rows are a stride apart, which may be more than four bytes times the width.
  const unsigned char* row = cairo_image_surface_get_data(Surface()) + y * cairo_image_surface_get_stride(Surface());
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, row + x * sizeof pixel, sizeof pixel);
  // RGB24, which cairo uses for a PNG without alpha, leaves the top byte undefined. It is set in
  // full, so the colour 336699 reads as 0xFF336699.
  return cairo_image_surface_get_format(Surface()) == CAIRO_FORMAT_RGB24 ? pixel | kOpaque : pixel;
}

bool Image::ShowsAnything() const {
  // Without alpha each pixel is opaque, so having one is enough; the undefined top byte must not
  // be tested.
  if (cairo_image_surface_get_format(Surface()) == CAIRO_FORMAT_RGB24) return Width() > 0 && Height() > 0;
  // Every picture is judged again whenever its job runs, so the pixels are read straight from its memory.
  cairo_surface_flush(Surface());
  const unsigned char* data = cairo_image_surface_get_data(Surface());
  const int stride = cairo_image_surface_get_stride(Surface());
  for (int y = 0; y < Height(); ++y) {
    const unsigned char* row = data + static_cast<ptrdiff_t>(y) * stride;
    for (int x = 0; x < Width(); ++x) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, row + x * sizeof pixel, sizeof pixel);
      // Alpha alone decides: a faint black 0x01000000 shows, though its colour bits are zero.
      if ((pixel & kOpaque) != 0) return true;
    }
  }
  return false;
}

// A document that cannot be parsed leaves the handle null without a report, and Of then answers
// None for every id.
SvgInk::SvgInk(std::string_view svg)
    : m_handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr)) {
  if (m_handle && !rsvg_handle_get_intrinsic_size_in_pixels(m_handle, &m_width, &m_height)) m_width = m_height = 0;
}

SvgInk::~SvgInk() {
  if (m_handle) g_object_unref(m_handle);
}

// On a canvas 100 wide and with heights that fit, ink from x 90 to 120 is Across, from 100 to 130
// Beside, and from 0 to 100 Within. Ink that only touches the edge from outside is thus Beside. An
// unknown id or an empty area gives None.
SvgInk::Ink SvgInk::Of(const std::string& id) const {
  const RsvgRectangle viewport{0, 0, m_width, m_height};
  RsvgRectangle ink{};
  // Librsvg wants an id with a leading "#", and a null pointer for the whole document.
  const std::string layer = id.empty() ? "" : "#" + id;
  if (!m_handle ||
      !rsvg_handle_get_geometry_for_layer(m_handle, id.empty() ? nullptr : layer.c_str(), &viewport, &ink, nullptr,
                                          nullptr) ||
      ink.width <= 0 || ink.height <= 0) {
    return Ink::None;
  }
  const double right = ink.x + ink.width;
  const double bottom = ink.y + ink.height;
  if (ink.x >= m_width || ink.y >= m_height || right <= 0 || bottom <= 0) return Ink::Beside;
  return ink.x >= 0 && ink.y >= 0 && right <= m_width && bottom <= m_height ? Ink::Within : Ink::Across;
}

std::optional<std::string> RenderPng(std::string_view svg, const Place& blame, Workbench& bench,
                                     const std::function<bool(const Image&)>& require) {
  // The cache keeps every drawing, and `require` judges each on every build, so that a change of the requirements
  // holds at once for what was drawn before it. The words of the key are those under which drawings were kept when
  // only those that passed were: they are the same drawings.
  const Fingerprint key = Fingerprint().Add("required png " LIBRSVG_VERSION).Add(svg);
  // Filled only if the callback runs, which spares decoding a PNG that was drawn just now.
  std::optional<Image> drawn;
  const std::optional<std::string> png = bench.cache.Fetch(key, [&]() -> std::optional<std::string> {
    drawn = Image::FromSvg(svg, blame, bench.diagnostics);
    return drawn ? std::optional(drawn->ToPng()) : std::nullopt;
  });
  if (!png) return std::nullopt;
  if (!drawn) drawn = Image::FromPng(*png);
  if (!drawn) {
    bench.diagnostics.Error(blame, "the cache holds a damaged copy of this picture: delete the cache");
    return std::nullopt;
  }
  // The size is tested again on the finished pixels, so a changed limit also holds for cached
  // pictures, and `require` sees only usable sizes.
  if (!RequireUsableSize(drawn->Width(), drawn->Height(), blame, bench.diagnostics) || !require(*drawn))
    return std::nullopt;
  return png;
}

}  // namespace Pack
