#pragma once

#include <memory>

#include "platform/engine/sprite.h"

namespace Engine {

/// A picture made by drawing nodes into it, which starts transparent. As a node it shows that picture, centred on its
/// position.
class RenderTexture : public Node {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture() override;
  static RenderTexture* create(int width, int height) { return Engine::create<RenderTexture>(width, height); }

  void begin();
  /// Between begin and end: draws the node as it is now, its position counted from the picture's bottom left.
  void drawNode(Node* node);
  void end();

  /// The texture's rows run from the bottom up, so a sprite must be flipped in y to show it, as getSprite() is.
  Texture* getTexture() const { return m_texture; }
  Sprite* getSprite() const { return m_sprite; }

 private:
  RefPtr<Texture> m_texture;
  RefPtr<Sprite> m_sprite;
  std::unique_ptr<Canvas> m_canvas;
};

}  // namespace Engine
