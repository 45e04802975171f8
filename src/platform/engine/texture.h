#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"

namespace Engine {

/// A picture that can be drawn. Those from files come from the TextureCache.
///
/// Only the part inside its transparent margins reaches the renderer, and only when it is first drawn, so that a hidden
/// popup, or a run that draws nothing, decodes nothing.
class Texture : public Ref {
 public:
  /// An image without its transparent margins. Any thread may make one.
  struct Trimmed {
    explicit Trimmed(Image whole);

    Host::PixelSize fullSize;
    Rect area;
    Image image;
    bool opaque = false;
  };

  /// What the renderer holds of the picture.
  struct Resident {
    TextureId id = TextureId::None;
    Rect area;  ///< in pixels from the picture's top left
    bool opaque = false;

    size_t bytes() const { return static_cast<size_t>(area.width * area.height) * sizeof(Color4); }
  };

  Texture(std::string path, Host::PixelSize size);
  explicit Texture(Trimmed pixels, std::string path = {});
  /// A transparent texture to draw into.
  explicit Texture(Host::PixelSize size) : Texture({}, size) {}
  ~Texture() override;

  Size getContentSize() const { return Size(m_size.width, m_size.height); }
  int getPixelsWide() const { return m_size.width; }
  int getPixelsHigh() const { return m_size.height; }
  /// The absolute name of its file, if it has one.
  const std::string& getPath() const { return m_path; }

  void setFilter(TextureFilter filter) { m_filter = filter; }
  TextureFilter getFilter() const { return m_filter; }

  /// Decodes and uploads if need be. The id is None when there is nothing to draw.
  const Resident& makeResident(const std::shared_ptr<Renderer>& renderer);

 private:
  friend class TextureCache;

  /// Takes it from the renderer. One that has a file comes back when it is next drawn.
  void evict();

  std::string m_path;
  Host::PixelSize m_size;
  TextureFilter m_filter = TextureFilter::Linear;
  std::optional<Trimmed> m_pixels;
  std::weak_ptr<Renderer> m_renderer;
  Resident m_resident;
  int64_t m_framesUndrawn = 0;  ///< counted by the cache
};

}  // namespace Engine
