#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/texture.h"

namespace Engine {

class PictureDecoder;

/// Keeps one texture for each picture file, however its path is spelt.
///
/// It also holds the renderer's memory to a budget. Beyond that, the textures that have gone undrawn for longest give
/// up their pixels, and decode them again if they are ever drawn; whoever holds one notices nothing.
class TextureCache {
 public:
  using Callback = std::function<void(Texture*)>;

  static constexpr size_t kBudgetBytes = 24 << 20;
  /// What was drawn within this many frames stays whatever the budget, or a crowded scene would decode without end.
  static constexpr int kFramesOfGrace = 60;

  static TextureCache& instance();

  /// The texture if it is cached.
  Texture* find(std::string_view path);
  /// The cached texture, or a new one. Only the file's header is read now: a failure is logged and gives null, and
  /// damage further in is logged when the picture is drawn.
  Texture* load(std::string_view path);
  /// Calls back once, on the main thread and never before returning, with null on failure.
  /// An owner that may die first passes its address, and cancels in its destructor.
  void loadAsync(std::string_view path, Callback callback, const void* owner = nullptr);
  void cancelAsync(const void* owner);

  /// Frees the textures that nothing else holds.
  void removeUnusedTextures();
  size_t size() const { return m_byFile.size(); }
  /// The full path of each picture that it holds.
  std::vector<std::string> files() const;

  // For the director and the host
  /// Whether loadAsync decodes, on another thread. Otherwise it does what load does, in the next run of the scheduler.
  void setDecodesAhead(bool ahead);
  void deliverFinishedLoads();
  /// After each drawn frame.
  void keepToBudget();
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
