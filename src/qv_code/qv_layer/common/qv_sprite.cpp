/*
 * Gets a picture from the texture cache, from a stored file or from an address. A finished
 * download leads to onDownloadCompleted, which starts the file's load, and that leads to
 * onTextureLoaded, which shows the texture. Each new request first calls stopWaiting, and both
 * callbacks compare names as well, so a late result for an earlier picture is dropped.
 */
#include "qv_code/qv_layer/common/qv_sprite.h"

#include "framework/io/log.h"
#include "platform/engine/actions.h"
#include "platform/engine/texture_cache.h"
#include "platform/host/files.h"
#include "platform/layout/loader_library.h"
#include "qv_code/qv_game/managers/qv_file_manager.h"

namespace {

constexpr int kSpinTag = 100000;
constexpr float kHalfTurnSeconds = 0.1f;

const bool kRegistered = Engine::registerLoader<qvSprite>("qvSpriteLoader");

}  // namespace

qvSprite* qvSprite::create(const std::string& file) {
  qvSprite* sprite = create();
  return sprite->initWithFileAsync(file) ? sprite : nullptr;
}

qvSprite* qvSprite::createWithUrl(const std::string& url, const std::string& storedName) {
  qvSprite* sprite = create();
  return sprite->initWithUrl(url, storedName) ? sprite : nullptr;
}

bool qvSprite::initWithFileAsync(const std::string& file) {
  stopWaiting();
  if (Engine::Texture* cached = Engine::TextureCache::instance().find(file)) return show(cached);
  if (!Host::fileExists(file) || !spinPlaceholder()) return false;
  Downloads().loadTextureAsync(file, this);
  return true;
}

bool qvSprite::initWithUrl(const std::string& url, const std::string& storedName) {
  stopWaiting();
  const std::string& name = storedName.empty() ? url : storedName;
  const DownloadStart start = Downloads().downloadFileFromUrlAsync(url, this, name);
  // The file is there already, so the step that onDownloadCompleted would take is taken directly.
  if (start == DownloadStart::AlreadyPresent) {
    return initWithFileAsync(qvFileManager::getFilePath(name, CONST_BASE_PIC_FOLDER).Str());
  }
  // The placeholder spins only for a pending download; with any other result the old picture stays
  // and the call returns false.
  return start == DownloadStart::Pending && spinPlaceholder();
}

void qvSprite::clearPicture() {
  stopWaiting();
  show(Engine::TextureCache::instance().load(kPlaceholder.Name()));
}

void qvSprite::fitToSize(Engine::Size size) {
  m_targetSize = size;
  fit();
}

void qvSprite::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  // The size as laid out: a picture of 100 by 80 at scale 0.5 gives a target of 50 by 40.
  m_targetSize = {getContentSize().width * getScaleX(), getContentSize().height * getScaleY()};
}

void qvSprite::onDownloadCompleted(Request* request) {
  g_printf("qvSprite::onDownloadCompleted - %s:%s\n", fileName.c_str(), request->url.c_str());
  if (fileName == request->fileName) initWithFileAsync(request->GetPath());
}

void qvSprite::onTextureLoaded(Request* request, Engine::Texture* texture) {
  g_printf("qvSprite::onTextureLoaded - %s:%s\n", path.c_str(), request->url.c_str());
  if (path != request->url) return;
  stopWaiting();
  // A null texture leaves the placeholder in place, no longer spinning.
  if (texture) show(texture);
}

void qvSprite::stopWaiting() {
  // The tag stops the spin alone and leaves other actions running. The spin can end at any angle,
  // hence the reset of the rotation.
  stopActionByTag(kSpinTag);
  setRotation(0);
  Downloads().removeDownloadListener(this);
  Downloads().removeLoadListener(this);
}

bool qvSprite::spinPlaceholder() {
  if (!initWithFile(kPlaceholder.Name())) return false;
  fit();
  // Half a turn in 0.1 seconds makes five turns a second.
  runAction(Engine::RepeatForever::create(Engine::RotateBy::create(kHalfTurnSeconds, 180.f)))->setTag(kSpinTag);
  return true;
}

bool qvSprite::show(Engine::Texture* texture) {
  if (!initWithTexture(texture)) return false;
  fit();
  return true;
}

void qvSprite::fit() {
  const Engine::Size picture = getContentSize();
  // Without a target or with an empty picture the scale is 1, which also keeps the division below
  // from meeting a zero. Otherwise each axis scales by itself: a picture of 200 by 80 in a target
  // of 50 by 40 gets 0.25 and 0.5.
  if (m_targetSize == Engine::Size() || picture.width <= 0 || picture.height <= 0) return setScale(1);
  setScale(m_targetSize.width / picture.width, m_targetSize.height / picture.height);
}
