/*
 * Supplies what layers read from layout files share: closing, playing timelines and, for popups,
 * taking touches.
 */
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

namespace {

const bool kLayerRegistered = Engine::registerLoader<qvCCBLayerBase>("CCBLayerBaseLoader");
const bool kPopupRegistered = Engine::registerLoader<qvCCBLayerPopupBase>("CCBLayerPopupBaseLoader");

}  // namespace

void qvCCBLayerBase::DeclareBindings(Engine::Bindings& bind) {
  bind.OptionalSelector("onClose", &qvCCBLayerBase::onClose);
}

void qvCCBLayerBase::PlayAnim(std::string_view timeline) {
  if (m_timelines) m_timelines->run(timeline);
}

void qvCCBLayerBase::PlayDefaultAnim() {
  // The check lets a file without this timeline pass quietly; PlayAnim hands its name on
  // unchecked.
  if (m_timelines && m_timelines->hasTimeline(Engine::kDefaultTimeline)) m_timelines->run(Engine::kDefaultTimeline);
}

void qvCCBLayerBase::ShowAndPlay() {
  setVisible(true);
  PlayDefaultAnim();
}

// Without this, onTouchBegan would not be called and touches would reach what lies beneath.
void qvCCBLayerPopupBase::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) { setTouchEnabledOnebyOne(true); }
