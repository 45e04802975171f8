#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/texture.h"

namespace Engine {

/// A rectangle of a texture, in pixels from its top left.
class SpriteFrame : public Ref {
 public:
  SpriteFrame(Texture* texture, const Rect& rect) : m_texture(texture), m_rect(rect) {}
  static SpriteFrame* create(Texture* texture, const Rect& rect) { return Engine::create<SpriteFrame>(texture, rect); }
  /// The whole of a picture; null when it cannot be loaded.
  static SpriteFrame* create(std::string_view path);

  Texture* getTexture() const { return m_texture; }
  const Rect& getRect() const { return m_rect; }

 private:
  RefPtr<Texture> m_texture;
  Rect m_rect;
};

/// Frames by name, read from atlas files. The picture's path is relative to the file:
///
///     <atlas picture="icons.png">
///       <frame name="bone" x="0" y="0" width="48" height="48"/>
///     </atlas>
class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();

  /// A bad file is logged and adds nothing.
  bool addSpriteFramesWithFile(std::string_view path);
  void removeSpriteFramesFromFile(std::string_view path);
  static std::vector<std::string> frameNamesInFile(std::string_view path);

  SpriteFrame* getSpriteFrameByName(std::string_view name) const;
  void removeUnusedSpriteFrames();
  void clear() { m_frames.clear(); }

 private:
  std::map<std::string, RefPtr<SpriteFrame>, std::less<>> m_frames;
};

}  // namespace Engine
