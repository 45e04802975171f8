#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/texture.h"

namespace Engine {

class PictureDecoder;

/// Keeps one texture for each picture file, however its path is spelt.
class TextureCache {
 public:
  using Callback = std::function<void(Texture*)>;

  static TextureCache& instance();

  /// The texture if it is cached.
  Texture* find(std::string_view path);
  /// The cached texture, or the file loaded now. A failure is logged and gives null.
  Texture* load(std::string_view path);
  /// Calls back once, on the main thread and never before returning, with null on failure.
  /// An owner that may die first passes its address, and cancels in its destructor.
  void loadAsync(std::string_view path, Callback callback, const void* owner = nullptr);
  void cancelAsync(const void* owner);

  /// Frees the textures that nothing else holds.
  void removeUnusedTextures();
  size_t size() const { return m_byFile.size(); }

  // For the director and the host
  /// Whether pictures are decoded on loading, and on another thread for loadAsync. Otherwise only their sizes are read,
  /// and every loadAsync is answered in the next run of the scheduler.
  void setDecodesAhead(bool ahead);
  void deliverFinishedLoads();
  void clear();

 private:
  struct Request {
    enum class Stage { Waiting, Decoding, Done };

    std::string path;
    Callback callback;
    const void* owner;
    Stage stage = Stage::Waiting;
    RefPtr<Texture> texture;
  };

  TextureCache();
  ~TextureCache();

  Texture* loadFile(const std::string& file);
  void collectDecodedPictures();

  std::map<std::string, RefPtr<Texture>, std::less<>> m_byFile;
  /// Spares the file system: actors ask for their pictures in every frame.
  std::map<std::string, Texture*, std::less<>> m_bySpelling;
  std::list<Request> m_requests;
  std::unique_ptr<PictureDecoder> m_decoder;
};

}  // namespace Engine
