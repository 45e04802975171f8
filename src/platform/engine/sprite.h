#pragma once

#include <string_view>

#include "platform/engine/node.h"
#include "platform/engine/sprite_frame.h"

namespace Engine {

/// Shows a rectangle of a texture. It is anchored at its centre at first, and its content size follows the rectangle;
/// a content size that is set afterwards stretches the picture.
class Sprite : public Node {
 public:
  Sprite();
  static Sprite* create() { return Engine::create<Sprite>(); }
  // These give null, and the init calls below false, when there is no such picture.
  static Sprite* create(std::string_view path);
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);

  // A sprite can be initialised again at any time; it keeps its place.
  bool initWithFile(std::string_view path);
  bool initWithTexture(Texture* texture);

  /// Shows the whole of a texture, or nothing. A texture other than the present one also brings normal blending back.
  void setTexture(Texture* texture);
  /// The same through the texture cache. A picture that cannot be loaded changes nothing, and gives false.
  bool setPicture(std::string_view path) { return initWithFile(path); }
  Texture* getTexture() const { return m_texture; }
  /// In pixels from the texture's top left. What lies outside the texture is transparent.
  virtual void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return m_rect; }
  /// Sets texture and rectangle, and leaves the blending alone. Null is ignored.
  void setSpriteFrame(SpriteFrame* frame);
  /// An autoreleased frame of what is shown now; null for an empty sprite.
  SpriteFrame* getSpriteFrame() const;

  // Flips mirror the picture within its rectangle; the anchor and the children stay.
  void setFlippedX(bool flipped) { m_flippedX = flipped; }
  void setFlippedY(bool flipped) { m_flippedY = flipped; }
  bool isFlippedX() const { return m_flippedX; }
  bool isFlippedY() const { return m_flippedY; }
  void setBlendFunc(BlendFunc blend) { m_blend = blend; }
  BlendFunc getBlendFunc() const { return m_blend; }

 protected:
  void draw(Canvas& canvas, const DrawState& state) override;
  /// Draws a part of the texture over a part of the content rectangle, flipped and blended as the sprite is.
  void drawPart(Canvas& canvas, const DrawState& state, const Rect& source, Rect target) const;

 private:
  RefPtr<Texture> m_texture;
  Rect m_rect;
  BlendFunc m_blend;
  bool m_flippedX = false;
  bool m_flippedY = false;
};

}  // namespace Engine
