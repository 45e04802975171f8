#pragma once

#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

namespace Engine {
class Sprite;
}

/// The bobbing arrow that points at what a hint explains. Its tip is at its position.
class qvGuideArrow : public qvCCBLayerBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;

  /// Flipped, it comes from the left, which suits a target on the right of the screen.
  void SetFlipX(bool flip);

 private:
  Engine::Sprite* m_arrow = nullptr;
};
