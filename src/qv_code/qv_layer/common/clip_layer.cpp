/*
 * Wraps the whole drawing of a coloured layer, children included, in a clipped draw call.
 */
#include "qv_code/qv_layer/common/clip_layer.h"

#include "platform/engine/canvas.h"

ClipLayer* ClipLayer::create(Engine::Color4 color, const Engine::Rect& clip) {
  auto* layer = Engine::create<ClipLayer>();
  return layer && layer->init(color, clip) ? layer : nullptr;
}

bool ClipLayer::init(Engine::Color4 color, const Engine::Rect& clip) {
  if (!initWithColor(color)) return false;
  m_clip = clip;
  return true;
}

void ClipLayer::drawWithChildren(Engine::Canvas& canvas, const Engine::DrawState& own,
                                 const Engine::DrawState& handedDown) {
  // The rectangle goes through the layer's own transform, so it moves with the layer. The base
  // draws inside the callback, which is what clips the children too.
  canvas.drawClipped(own.transform, m_clip, [&] { LayerColor::drawWithChildren(canvas, own, handedDown); });
}
