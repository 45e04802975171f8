/*
 * Turns the guide arrow to either side by mirroring its sprite and playing the timeline for that
 * direction. The two change together, so that the movement agrees with the way the arrow points.
 */
#include "qv_code/qv_layer/tutorial/qv_guide_arrow.h"

#include "platform/engine/sprite.h"

namespace {

// Pointing right, and left.
constexpr std::string_view kRightTimeline = Engine::kDefaultTimeline;
constexpr std::string_view kLeftTimeline = "play_flipx";
constexpr std::string_view kTimelines[] = {kRightTimeline, kLeftTimeline};

const bool kRegistered = Engine::registerLoader<qvGuideArrow>("qvCCBLayerGuideArrowLoader", {.played = kTimelines});

}  // namespace

void qvGuideArrow::DeclareBindings(Engine::Bindings& bind) { bind.Member("SprArrow", m_arrow); }

void qvGuideArrow::SetFlipX(bool flip) {
  m_arrow->setFlippedX(flip);
  PlayAnim(flip ? kLeftTimeline : kRightTimeline);
}
