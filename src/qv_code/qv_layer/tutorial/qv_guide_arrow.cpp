#include "qv_code/qv_layer/tutorial/qv_guide_arrow.h"

#include "platform/engine/sprite.h"

namespace {

const bool kRegistered = Engine::registerLoader<qvGuideArrow>("qvCCBLayerGuideArrowLoader");

}  // namespace

void qvGuideArrow::DeclareBindings(Engine::Bindings& bind) { bind.Member("SprArrow", m_arrow); }

void qvGuideArrow::SetFlipX(bool flip) {
  m_arrow->setFlippedX(flip);
  PlayAnim(flip ? "play_flipx" : "play");
}
