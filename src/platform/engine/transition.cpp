/*
 * Draws one moment of a scene change, with progress running from 0 to 1 and the kind deciding how
 * the two scenes share the screen.
 */
#include "platform/engine/transition.h"

#include <cmath>

#include "platform/engine/canvas.h"

namespace Engine {

void Transition::draw(Canvas& canvas, Node& outgoing, Node& incoming, float progress) const {
  const Rect screen(kDesignSize);
  switch (kind) {
    case Kind::Fade: {
      (progress < 0.5f ? outgoing : incoming).visit(canvas, {});
      // The cover is full halfway, which hides the swap: progress 0.25 gives 0.5, 0.5 gives 1,
      // 0.75 gives 0.5.
      const float cover = 1 - std::abs(2 * progress - 1);
      canvas.fillRect({{}, Color4(color, static_cast<uint8_t>(cover * kOpaque))}, screen);
      break;
    }
    case Kind::RadialWipe:
      canvas.drawInSlice({}, screen, 0, 1 - progress, [&] { outgoing.visit(canvas, {}); });
      canvas.drawInSlice({}, screen, 1 - progress, 1, [&] { incoming.visit(canvas, {}); });
      break;
  }
}

}  // namespace Engine
