#pragma once

#include "platform/engine/layer.h"

/// A coloured layer that shows itself and its children only inside a rectangle of its own space.
class ClipLayer : public Engine::LayerColor {
 public:
  static ClipLayer* create(Engine::Color4 color, const Engine::Rect& clip);
  using LayerColor::init;
  virtual bool init(Engine::Color4 color, const Engine::Rect& clip);

  const Engine::Rect& getClipRect() const { return m_clip; }

 protected:
  void drawWithChildren(Engine::Canvas& canvas, const Engine::DrawState& own,
                        const Engine::DrawState& handedDown) override;

 private:
  Engine::Rect m_clip;
};
