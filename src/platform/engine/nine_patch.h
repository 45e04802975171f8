#pragma once

#include <optional>

#include "platform/engine/sprite.h"

namespace Engine {

/// The widths of a picture's borders, in pixels.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// A sprite that fills its content size by stretching its middle and edges while its corners keep their size.
/// Once it has been given a size, it keeps it when its picture changes.
class NinePatch : public Sprite {
 public:
  static NinePatch* create() { return Engine::create<NinePatch>(); }
  static NinePatch* create(std::string_view path);
  static NinePatch* createWithSpriteFrame(SpriteFrame* frame);

  /// Until this is called each border is a third of the picture.
  void setInsets(Insets insets) { m_insets = insets; }
  Insets getInsets() const;

  void setContentSize(Size size) override;
  void setTextureRect(const Rect& rect) override;

 protected:
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  std::optional<Insets> m_insets;
  std::optional<Size> m_chosenSize;
};

}  // namespace Engine
