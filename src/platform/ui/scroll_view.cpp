/*
 * Moves a container inside a clipping window, following one touch at a time. Drags move the
 * container directly and are also summed for each frame, from which update keeps a smoothed speed.
 * Letting go turns that speed into a resting offset and starts a glide, which update carries on
 * until it arrives or something replaces it. Position changes here go through moveContainer, so
 * onScrolled and the delegate hear of them.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>

#include "platform/engine/easing.h"
#include "platform/ui/reach.h"

namespace Engine {
namespace {

constexpr float kDragThreshold = 10;
/// How much of the finger's movement the content follows beyond its ends.
constexpr float kOverpullShare = 0.35f;
/// The finger's speed is averaged over about this long.
constexpr float kVelocityMemory = 0.06f;
constexpr float kFlingSeconds = 0.8f;
/// A glide that eases out begins at three times its average speed.
constexpr float kEaseOutStartSpeed = 3;

}  // namespace

ScrollView::ScrollView(Size viewSize, Node* container) : m_container(container ? container : Node::create()) {
  setContentSize(viewSize);
  setClipsToBounds(true);
  // With the anchor at the bottom left, the container's position is the content offset at any
  // zoom.
  m_container->setAnchorPoint(kAnchorBottomLeft);
  addChild(m_container);
  setTouchEnabled(true, TouchMode::OneByOne);
  scheduleUpdate();
}

void ScrollView::setZoomScale(float scale) {
  m_container->setScale(scale);
  // The limits depend on the scale, so the old offset may now lie outside them.
  setContentOffset(clampOffset(getContentOffset()));
  if (m_delegate) m_delegate->scrollViewDidZoom(this);
}

void ScrollView::setContentOffset(Vec2 offset, float seconds) {
  // Dropped before anything else, so that a call with the present offset also stops a running
  // glide.
  m_glide.reset();
  if (seconds <= 0) return moveContainer(offset);
  if (offset != getContentOffset()) m_glide = Glide{getContentOffset(), offset, seconds};
}

Vec2 ScrollView::minContainerOffset() const {
  // A view 100 wide over a container 300 wide at scale 1 gives -200, which brings the container's
  // right end to the view's right edge.
  return {getViewSize().width - getContainerSize().width * m_container->getScaleX(),
          getViewSize().height - getContainerSize().height * m_container->getScaleY()};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
  const Vec2 low = minContainerOffset();
  const Vec2 high = maxContainerOffset();
  // The limit applied last wins when the content is smaller than the view: the maximum for x, the
  // minimum for y. Content 60 high in a view of 100 has limits 40 and 0, so y becomes 40 and the
  // content touches the top.
  const Vec2 clamped(std::min(std::max(offset.x, low.x), high.x), std::max(std::min(offset.y, high.y), low.y));
  return offset + alongDirection(clamped - offset);
}

Vec2 ScrollView::alongDirection(Vec2 movement) const {
  return {m_direction == Direction::Vertical ? 0 : movement.x, m_direction == Direction::Horizontal ? 0 : movement.y};
}

void ScrollView::moveContainer(Vec2 offset) {
  m_container->setPosition(offset);
  onScrolled();
}

void ScrollView::onScrolled() {
  if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
  if (m_touchId || !isWithinReach(*this, touch->getLocation())) return false;
  m_touchId = touch->getId();
  m_dragInFrame = m_velocity = {};
  m_glide.reset();
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
  if (!isHeldBy(touch)) return;
  // Only movement in a permitted direction counts. Once past the threshold m_touchMoved stays set,
  // so a finger that returns to its start goes on dragging.
  if (!m_touchMoved && alongDirection(touch->getLocation() - touch->getStartLocation()).length() < kDragThreshold)
    return;
  m_touchMoved = true;

  const Vec2 drag =
      alongDirection(convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation()));
  m_dragInFrame += drag;
  // Beyond the ends the content lags behind the finger.
  const Vec2 inside = clampOffset(getContentOffset());
  // Dividing by the share recovers the full pull, so that the drag can be added before the share
  // is applied again. With the end at 0 and the content at 35, the pull is 100; a drag of 10 makes
  // it 110, and the content moves to 38.5.
  const Vec2 pulled = inside + (getContentOffset() - inside) / kOverpullShare + drag;
  const Vec2 limit = clampOffset(pulled);
  moveContainer(m_bounces ? limit + (pulled - limit) * kOverpullShare : limit);
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
  if (isHeldBy(touch)) letGo(m_hasInertia ? m_velocity : Vec2());
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
  if (isHeldBy(touch)) letGo({});
}

void ScrollView::onExit() {
  // If the end of the touch never arrived, m_touchId would stay set and onTouchBegan would refuse
  // each later touch.
  if (m_touchId) letGo({});
}

void ScrollView::letGo(Vec2 velocity) {
  m_touchId.reset();
  m_touchMoved = false;
  // At a speed of 900 the content would travel 900 * 0.8 / 3 = 240, before restingOffset has its
  // say.
  const Vec2 rest = restingOffset(getContentOffset() + velocity * (kFlingSeconds / kEaseOutStartSpeed));
  // A glide that an end cuts short is quicker, so that it still leaves at the finger's speed.
  const float speed = velocity.length();
  // If an end cuts those 240 down to 120, the glide takes 3 * 120 / 900 = 0.4 seconds. Content let
  // go beyond an end ignores this and returns in kSettleSeconds.
  const float seconds = speed > 0 ? kEaseOutStartSpeed * (rest - getContentOffset()).length() / speed : 0;
  setContentOffset(rest, clampOffset(getContentOffset()) == getContentOffset()
                             ? std::clamp(seconds, kSettleSeconds, kFlingSeconds)
                             : kSettleSeconds);
}

void ScrollView::update(float seconds) {
  if (m_touchId && seconds > 0) {
    const Vec2 latest = std::exchange(m_dragInFrame, {}) / seconds;
    // A frame of 1/60 second moves the average about 28 percent towards the latest speed. Frames
    // without a drag count as zero, so a finger that rests before lifting does not fling. The cap
    // at 1 keeps a long frame from overshooting.
    m_velocity += (latest - m_velocity) * std::min(seconds / kVelocityMemory, 1.0f);
  }
  if (!m_glide) return;
  m_glide->elapsed += seconds;
  const Glide glide = *m_glide;
  if (glide.elapsed >= glide.duration) return setContentOffset(glide.to);
  moveContainer(glide.from + (glide.to - glide.from) * ease(Easing::Out, glide.elapsed / glide.duration));
}

}  // namespace Engine
