/*
 * Nodes are drawn into a texture through a canvas that exists only from begin to end, so m_canvas
 * also tells whether the picture is open. When there is no renderer or no texture on the device,
 * begin leaves it null and drawNode and end do nothing.
 */
#include "platform/engine/render_texture.h"

#include <algorithm>

#include "platform/engine/canvas.h"
#include "platform/engine/director.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height)
    : m_texture(makeRef<Texture>(Host::PixelSize{std::max(width, 1), std::max(height, 1)})),
      m_sprite(Sprite::createWithTexture(m_texture)) {
  m_sprite->setFlippedY(true);
  addChild(m_sprite);
}

RenderTexture::~RenderTexture() { end(); }

void RenderTexture::begin() {
  const std::shared_ptr<Renderer>& renderer = Director::instance().getRenderer();
  if (!renderer || m_canvas) return;
  const TextureId target = m_texture->makeResident(renderer).id;
  if (target == TextureId::None) return;
  renderer->beginTexture(target, {m_texture->getPixelsWide(), m_texture->getPixelsHigh()});
  m_canvas = std::make_unique<Canvas>(renderer, m_texture->getContentSize(), 1);
}

void RenderTexture::drawNode(Node* node) {
  if (m_canvas && node) node->visit(*m_canvas, {});
}

void RenderTexture::end() {
  // Moving the canvas out closes the picture first, so a second end, such as the destructor's, is
  // harmless.
  if (const auto canvas = std::move(m_canvas); canvas && Director::instance().hasRenderer()) {
    Director::instance().getRenderer()->end();
  }
}

}  // namespace Engine
