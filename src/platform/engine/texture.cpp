/*
 * Crops a picture to its visible pixels and hands them to the renderer when it is first drawn. A
 * texture with only a path decodes its file at that point, one made from trimmed pixels uploads
 * those, and one with neither gets a blank surface. The decoded pixels are dropped after the
 * upload, so after an eviction a texture with a path reads its file again.
 */
#include "platform/engine/texture.h"

#include <algorithm>

#include "platform/host/log.h"

namespace Engine {

Texture::Trimmed::Trimmed(Image whole) : fullSize{whole.width, whole.height} {
  // The bounds start inside out, and right and bottom are exclusive. If no pixel is visible, left
  // stays at the width and right at 0, and only fullSize is set.
  int left = whole.width, right = 0, top = whole.height, bottom = 0;
  for (int row = 0; row < whole.height; ++row) {
    const Color4* pixels = whole.pixels.data() + size_t(row) * whole.width;
    int first = 0, end = whole.width;
    while (first < end && pixels[first].a == 0) ++first;
    while (first < end && pixels[end - 1].a == 0) --end;
    if (first == end) continue;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, row);
    bottom = row + 1;
  }
  if (left >= right) return;

  // One transparent pixel stays all round, for the filter to fade into.
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  // In a picture 10 wide with columns 3 to 5 visible, left is now 2 and right is 6, so the width
  // is 7 - 2 = 5.
  const int width = std::min(right + 1, whole.width) - left;
  const int height = std::min(bottom + 1, whole.height) - top;
  area = Rect(left, top, width, height);
  if (width == whole.width && height == whole.height) {
    image = std::move(whole);
    opaque = std::all_of(image.pixels.begin(), image.pixels.end(), [](Color4 pixel) { return pixel.a == kOpaque; });
    return;
  }
  image = Image(width, height);
  for (int row = 0; row < height; ++row) std::copy_n(&whole.at(left, top + row), width, &image.at(0, row));
}

Texture::Texture(std::string path, Host::PixelSize size) : m_path(std::move(path)), m_size(size) {}

Texture::Texture(Trimmed pixels, std::string path) : Texture(std::move(path), pixels.fullSize) {
  m_pixels = std::move(pixels);
}

Texture::~Texture() { evict(); }

void Texture::evict() {
  if (const auto renderer = m_renderer.lock()) renderer->destroyTexture(m_resident.id);
  m_renderer.reset();
  m_resident = {};
}

const Texture::Resident& Texture::makeResident(const std::shared_ptr<Renderer>& renderer) {
  m_framesUndrawn = 0;
  // A live renderer means that the upload was already tried. A file that failed therefore keeps
  // its None id and is not decoded again in each frame.
  if (!m_renderer.expired()) return m_resident;
  m_renderer = renderer;
  m_resident = {};

  if (!m_pixels && m_path.empty()) {
    m_resident = {renderer->createTexture(m_size, nullptr), Rect(getContentSize())};
  } else {
    if (!m_pixels) m_pixels.emplace(Image::load(m_path).value_or(Image()));
    if (const Image& image = m_pixels->image; !image.pixels.empty()) {
      m_resident = {renderer->createTexture({image.width, image.height}, image.pixels.data()), m_pixels->area,
                    m_pixels->opaque};
      if (m_resident.id == TextureId::None) Host::logFileError(m_path, "too large for the graphics device");
    }
    m_pixels.reset();
  }
  return m_resident;
}

}  // namespace Engine
