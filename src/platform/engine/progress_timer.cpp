/*
 * Draws a sprite through a slice whose share of the circle follows the percentage; the sprite is
 * held but is no child, so draw visits it itself.
 */
#include "platform/engine/progress_timer.h"

#include <algorithm>

#include "platform/engine/canvas.h"

namespace Engine {

ProgressTimer::ProgressTimer(Sprite* sprite) {
  setAnchorPoint(kAnchorCenter);
  setSprite(sprite);
}

void ProgressTimer::setSprite(Sprite* sprite) {
  m_sprite = sprite;
  setContentSize(sprite ? sprite->getContentSize() : Size());
}

// NaN fails the comparison and becomes 0 too.
void ProgressTimer::setPercentage(float percentage) { m_percentage = percentage > 0 ? std::min(percentage, kFull) : 0; }

void ProgressTimer::draw(Canvas& canvas, const DrawState& state) {
  if (!m_sprite) return;
  // Wherever the sprite thinks it is, it fills this node.
  const DrawState overSprite{state.transform * m_sprite->getNodeToParentTransform().inverse(), state.tint};
  const float share = m_percentage / kFull;
  // At 25 percent the slice runs from 0 to 0.25, or from 0.75 to 1 when reversed.
  const float from = m_counterClockwise ? 1 - share : 0;
  canvas.drawInSlice(state.transform, Rect(getContentSize()), from, from + share,
                     [&] { m_sprite->visit(canvas, overSprite); });
}

}  // namespace Engine
