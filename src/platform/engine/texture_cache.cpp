/*
 * Maps the full path of each picture to one texture, and gives it out at once or through a queue.
 * Queued requests go from Waiting or Decoding to Done, and deliverFinishedLoads, which runs their
 * callbacks, moves them there. A second map remembers spellings already resolved; it points at
 * textures without holding them, so it must be emptied whenever textures leave the first map.
 */
#include "platform/engine/texture_cache.h"

#include <algorithm>
#include <utility>

#include "platform/engine/picture_decoder.h"
#include "platform/host/files.h"
#include "platform/host/log.h"

namespace Engine {

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

TextureCache& TextureCache::instance() {
  static TextureCache& cache = *new TextureCache;
  return cache;
}

Texture* TextureCache::find(std::string_view path) {
  if (const auto spelt = m_bySpelling.find(path); spelt != m_bySpelling.end()) return spelt->second;
  const auto cached = m_byFile.find(Host::fullPath(path));
  if (cached == m_byFile.end()) return nullptr;
  // Only hits are remembered, so a path that was not found is resolved afresh next time.
  m_bySpelling.emplace(path, cached->second);
  return cached->second;
}

Texture* TextureCache::load(std::string_view path) {
  if (Texture* cached = find(path)) return cached;
  const std::string file = Host::fullPath(path);
  if (!file.empty()) return loadFile(file);
  Host::logFileError(path, "no such picture");
  return nullptr;
}

Texture* TextureCache::loadFile(const std::string& file) {
  const auto size = Image::loadSize(file);
  return size ? (m_byFile[file] = makeRef<Texture>(file, *size)).get() : nullptr;
}

void TextureCache::loadAsync(std::string_view path, Callback callback, const void* owner) {
  Request request{std::string(path), std::move(callback), owner};
  // Without a decoder, or for a file that is cached or cannot be resolved, the request stays
  // Waiting and goes through load at the next delivery.
  if (std::string file = Host::fullPath(path); m_decoder && !file.empty() && !m_byFile.contains(file)) {
    const bool underWay = std::any_of(m_requests.begin(), m_requests.end(), [&](const Request& other) {
      return other.stage == Request::Stage::Decoding && other.path == file;
    });
    // Requests for the same file share one decode, whose result finishes them all.
    if (!underWay) m_decoder->enqueue(file);
    request.path = std::move(file);
    request.stage = Request::Stage::Decoding;
  }
  m_requests.push_back(std::move(request));
}

void TextureCache::cancelAsync(const void* owner) {
  // Null is the default owner, so going on would cancel each request that was made without one.
  if (!owner) return;
  // A callback may hold objects whose destructors cancel too, so they die only once the list is in order.
  std::list<Request> cancelled;
  for (auto request = m_requests.begin(); request != m_requests.end();) {
    // The loop steps on before the splice, which would otherwise carry its iterator into the other
    // list.
    const auto current = request++;
    if (current->owner == owner) cancelled.splice(cancelled.end(), m_requests, current);
  }
}

void TextureCache::collectDecodedPictures() {
  for (PictureDecoder::Result& result : m_decoder->takeFinished()) {
    // The file may have been loaded directly during the decode. That texture stays, since others
    // may already hold it.
    if (result.pixels && !m_byFile.contains(result.file)) {
      m_byFile[result.file] = makeRef<Texture>(std::move(*result.pixels), result.file);
    }
    for (Request& request : m_requests) {
      if (request.stage != Request::Stage::Decoding || request.path != result.file) continue;
      request.texture = find(result.file);
      request.stage = Request::Stage::Done;
    }
  }
}

void TextureCache::deliverFinishedLoads() {
  if (m_decoder) collectDecodedPictures();
  for (Request& request : m_requests) {
    if (request.stage != Request::Stage::Waiting) continue;
    request.texture = load(request.path);
    request.stage = Request::Stage::Done;
  }

  // Any callback may add or cancel requests, so the search starts over each time.
  while (true) {
    const auto done = std::find_if(m_requests.begin(), m_requests.end(),
                                   [](const Request& request) { return request.stage == Request::Stage::Done; });
    if (done == m_requests.end()) return;
    // Taken off the list before the call, the request cannot be cancelled or erased under its own
    // callback, and its reference keeps the texture alive meanwhile.
    const Request request = std::move(*done);
    m_requests.erase(done);
    if (request.callback) request.callback(request.texture);
  }
}

std::vector<std::string> TextureCache::files() const {
  std::vector<std::string> files;
  for (const auto& [file, texture] : m_byFile) files.push_back(file);
  return files;
}

void TextureCache::removeUnusedTextures() {
  m_bySpelling.clear();
  // A count of 1 is the map's own reference.
  std::erase_if(m_byFile, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::keepToBudget() {
  size_t bytes = 0;
  std::vector<Texture*> idle;
  for (const auto& [file, texture] : m_byFile) {
    if (texture->m_resident.id == TextureId::None) continue;
    bytes += texture->m_resident.bytes();
    // Drawing resets the count to 0, so a texture drawn in this frame reaches 1 here, and one is
    // idle from 61 on.
    if (++texture->m_framesUndrawn > kFramesOfGrace) idle.push_back(texture);
  }
  // With 30 MiB resident and idle textures of 4, 3 and 2 MiB, stalest first, the total falls to 26
  // and then 23, and the third stays.
  while (bytes > kBudgetBytes && !idle.empty()) {
    const auto stalest = std::max_element(
        idle.begin(), idle.end(), [](Texture* a, Texture* b) { return a->m_framesUndrawn < b->m_framesUndrawn; });
    // The size must be read first, because evict resets it.
    bytes -= (*stalest)->m_resident.bytes();
    (*stalest)->evict();
    idle.erase(stalest);
  }
}

void TextureCache::setDecodesAhead(bool ahead) {
  m_decoder = ahead ? std::make_unique<PictureDecoder>() : nullptr;
  // Results of the old decoder can no longer arrive, so a request left at Decoding would never
  // finish.
  for (Request& request : m_requests) request.stage = Request::Stage::Waiting;
}

void TextureCache::clear() {
  setDecodesAhead(false);
  // The list is already empty when the old requests die, so destructors that cancel find it in
  // order.
  std::exchange(m_requests, {});
  m_bySpelling.clear();
  m_byFile.clear();
}

}  // namespace Engine
