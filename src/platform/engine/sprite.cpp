/*
 * Shows a rectangle of a texture over the node's content rectangle. Changes of picture end in
 * setTextureRect, which also resets the content size, so a stretch must be set again afterwards.
 * Drawing goes through drawPart, which applies the flips.
 */
#include "platform/engine/sprite.h"

#include "platform/engine/canvas.h"
#include "platform/engine/texture_cache.h"

namespace Engine {

Sprite::Sprite() { setAnchorPoint(kAnchorCenter); }

Sprite* Sprite::create(std::string_view path) { return createWithTexture(TextureCache::instance().load(path)); }

Sprite* Sprite::createWithTexture(Texture* texture) {
  Sprite* sprite = create();
  return sprite->initWithTexture(texture) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return nullptr;
  Sprite* sprite = create();
  sprite->setSpriteFrame(frame);
  return sprite;
}

bool Sprite::initWithFile(std::string_view path) { return initWithTexture(TextureCache::instance().load(path)); }

bool Sprite::initWithTexture(Texture* texture) {
  if (texture) setTexture(texture);
  return texture != nullptr;
}

void Sprite::setTexture(Texture* texture) {
  // A sprite that had no texture keeps a blending chosen beforehand.
  if (m_texture && texture != m_texture) m_blend = kBlendNormal;
  m_texture = texture;
  setTextureRect(texture ? Rect(texture->getContentSize()) : Rect());
}

void Sprite::setTextureRect(const Rect& rect) {
  m_rect = rect;
  Node::setContentSize(rect.size());
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  // Set directly, since setTexture could reset the blending.
  m_texture = frame->getTexture();
  setTextureRect(frame->getRect());
}

SpriteFrame* Sprite::getSpriteFrame() const { return m_texture ? SpriteFrame::create(m_texture, m_rect) : nullptr; }

void Sprite::draw(Canvas& canvas, const DrawState& state) { drawPart(canvas, state, m_rect, Rect(getContentSize())); }

void Sprite::drawPart(Canvas& canvas, const DrawState& state, const Rect& source, Rect target) const {
  if (!m_texture) return;
  // A negative width mirrors. In content 100 wide, a target at 10 of width 30 becomes 90 with
  // width -30, which still covers 30 points, from 60 to 90.
  if (m_flippedX) target = {getContentSize().width - target.x, target.y, -target.width, target.height};
  if (m_flippedY) target = {target.x, getContentSize().height - target.y, target.width, -target.height};
  canvas.drawPicture(state, *m_texture, source, target, m_blend);
}

}  // namespace Engine
