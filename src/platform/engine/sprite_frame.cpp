/*
 * Reads atlas files into named frames that share one texture, and looks them up by name. A file is
 * added whole or not at all. The cache does not note which file a frame came from, so removing a
 * file's frames reads that file again for its names.
 */
#include "platform/engine/sprite_frame.h"

#include "platform/engine/texture_cache.h"
#include "platform/engine/xml_file.h"

namespace Engine {
namespace {

constexpr std::string_view kAtlasRoot = "atlas";

}  // namespace

SpriteFrame* SpriteFrame::create(std::string_view path) {
  Texture* texture = TextureCache::instance().load(path);
  return texture ? create(texture, Rect(texture->getContentSize())) : nullptr;
}

SpriteFrameCache& SpriteFrameCache::instance() {
  static SpriteFrameCache& cache = *new SpriteFrameCache;
  return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view path) {
  const XmlFile file(path, kAtlasRoot);
  if (!file.root()) return false;
  Texture* texture = TextureCache::instance().load(file.sibling(textAttribute(*file.root(), "picture")));
  if (!texture) return file.fail(*file.root(), "the atlas has no picture");

  // Gathered apart, so that a bad frame halfway through leaves the cache as it was. Within one
  // file the last frame of a name wins.
  decltype(m_frames) frames;
  for (const tinyxml2::XMLElement& frame : XmlChildren(*file.root(), "frame")) {
    const std::string name(textAttribute(frame, "name"));
    const Rect rect(frame.FloatAttribute("x"), frame.FloatAttribute("y"), frame.FloatAttribute("width"),
                    frame.FloatAttribute("height"));
    if (name.empty() || rect.isEmpty()) return file.fail(frame, "a frame needs a name, a width and a height");
    frames[name] = makeRef<SpriteFrame>(texture, rect);
  }
  // merge skips names that the cache already has: the earlier frame stays, and the new one is
  // dropped.
  m_frames.merge(frames);
  return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view path) {
  // A name is erased even if its frame was added by another file.
  for (const std::string& name : frameNamesInFile(path)) m_frames.erase(name);
}

std::vector<std::string> SpriteFrameCache::frameNamesInFile(std::string_view path) {
  std::vector<std::string> names;
  if (const XmlFile file(path, kAtlasRoot); file.root()) {
    for (const auto& frame : XmlChildren(*file.root(), "frame")) names.emplace_back(textAttribute(frame, "name"));
  }
  return names;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
  const auto found = m_frames.find(name);
  return found == m_frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  // One reference is the cache's own, so nothing else holds the frame. A plain pointer to it does
  // not count and would dangle.
  std::erase_if(m_frames, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace Engine
