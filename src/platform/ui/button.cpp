/*
 * Follows one touch from down to up, turns its course into control events and shows the picture
 * that fits the state. The listener passes touches to beginPress, movePress, endPress and
 * cancelPress, which tell their own finger by m_touchId and end in report. That sets the
 * highlight, refreshes the pictures and then calls the subclass's onPressEvent. findButton
 * searches a node tree for a button by its selector, under the same rule for accepting a touch.
 */
#include "platform/ui/button.h"

#include "platform/engine/director.h"
#include "platform/ui/reach.h"
#include "platform/ui/scroll_view.h"

namespace Engine {
namespace {

constexpr int kBehindCaption = -1;
constexpr float kHeldScale = 0.96f;
constexpr Color3 kPressedShade{205, 205, 205};
constexpr Color3 kDisabledShade{135, 135, 145};

// Selected shares the pressed shade.
Color3 shadeOf(Button::Look look) {
  if (look == Button::Look::Normal) return kWhite;
  return look == Button::Look::Disabled ? kDisabledShade : kPressedShade;
}

}  // namespace

Button::Button() {
  setAnchorPoint(kAnchorCenter);
  setCascadeOpacityEnabled(true);

  TouchListener* listener = TouchListener::create();
  listener->onTouchBegan = [this, listener](Touch* touch, Event*) {
    // Set anew at each touch because the button has no parent yet when it is constructed and may
    // be put into a scroll view later. There the touch must go on to the view, so that it can
    // scroll.
    listener->swallowsTouches = !sharesTouches();
    return listensForItself() && beginPress(*touch);
  };
  listener->onTouchMoved = [this](Touch* touch, Event*) { movePress(*touch); };
  listener->onTouchEnded = [this](Touch* touch, Event*) { endPress(*touch); };
  listener->onTouchCancelled = [this](Touch* touch, Event*) { cancelPress(*touch); };
  addListener(listener);
}

void Button::setEnabled(bool enabled) {
  m_enabled = enabled;
  refreshLook();
}

void Button::setHighlighted(bool highlighted) {
  m_highlighted = highlighted;
  refreshLook();
}

void Button::setImage(Look look, Sprite* image) {
  RefPtr<Sprite>& slot = m_images[static_cast<size_t>(look)];
  // The same picture again must not be removed and added a second time.
  if (slot == image) return;
  if (slot) slot->removeFromParent();
  slot = image;
  addChild(image, kBehindCaption);
  fitImages();
  refreshLook();
}

void Button::setTint(Color3 tint) {
  m_tint = tint;
  refreshLook();
}

void Button::setContentSize(Size size) {
  m_chosenSize = size;
  fitImages();
}

void Button::fitImages() {
  const Sprite* normal = getImage(Look::Normal);
  // The call names Node because Button's own setContentSize would record the size as chosen and
  // call back into here without end. Without a chosen size the button takes that of its normal
  // picture: with one of 80 by 40 it becomes 80 by 40, and a smaller pressed picture keeps its
  // size and is centred.
  Node::setContentSize(m_chosenSize.value_or(normal ? normal->getContentSize() : getContentSize()));
  for (Sprite* image : m_images) {
    if (!image) continue;
    if (m_chosenSize) image->setContentSize(*m_chosenSize);
    image->setAnchorPoint(kAnchorCenter);
    image->setPosition(getContentSize().center());
  }
}

Button::Look Button::currentLook() const {
  // Being disabled outranks the highlight, which is kept underneath and shows again once the
  // button is enabled.
  if (!m_enabled) return Look::Disabled;
  return m_highlighted ? Look::Pressed : Look::Normal;
}

void Button::refreshLook() {
  const Look look = currentLook();
  // A look without a picture borrows the normal one, and only then is the shade applied below. The
  // colour is worked out from the tint each time, so shades do not add up.
  Sprite* shown = getImage(look) ? getImage(look) : getImage(Look::Normal);
  for (Sprite* image : m_images) {
    if (image) image->setVisible(image == shown);
  }
  if (shown) shown->setColor((Color4(m_tint) * (getImage(look) ? kWhite : shadeOf(look))).rgb());
}

void Button::drawWithChildren(Canvas& canvas, const DrawState& own, const DrawState& handedDown) {
  // It gives way under the finger in the drawing only, so that its scale stays the game's and the timelines'.
  DrawState children = handedDown;
  if (m_touchId && m_highlighted && getImage(Look::Normal)) {
    // The shift keeps the centre in place: at 100 by 50 it is (50, 25) * 0.04 = (2, 1), so the
    // width is drawn from 2 to 98 and the height from 1 to 49.
    const Vec2 inwards = getContentSize().center() * (1 - kHeldScale);
    children.transform = children.transform * Transform::placement(inwards, 0, {kHeldScale, kHeldScale});
  }
  Node::drawWithChildren(canvas, own, children);
}

bool Button::acceptsTouchAt(Vec2 point) const {
  // A touch, a click and a key that stands for a button all ask here. While the scene changes, a second finger lifted
  // in the same moment would otherwise queue a second change, to a screen whose way back leads to the first.
  return m_enabled && !Director::instance().isChangingScene() && isWithinReach(*this, point);
}

bool Button::beginPress(const Touch& touch) {
  if (!acceptsTouchAt(touch.getLocation())) return false;
  m_touchId = touch.getId();  // A second finger takes over from the first.
  report(ControlEvent::TouchDown, true);
  return true;
}

void Button::movePress(const Touch& touch) {
  // An empty m_touchId equals no id, so moves without a press are dropped here too.
  if (m_touchId != touch.getId()) return;
  if (isScrolledAway()) return cancelPress(touch);
  // The highlight remembers whether the finger was inside at the last step. Going out gives
  // DragExit, then DragOutside while it stays there; coming back gives DragEnter, then DragInside.
  if (isTouchInside(&touch)) return report(m_highlighted ? ControlEvent::DragInside : ControlEvent::DragEnter, true);
  report(m_highlighted ? ControlEvent::DragExit : ControlEvent::DragOutside, false);
}

void Button::endPress(const Touch& touch) {
  if (m_touchId != touch.getId()) return;
  if (isScrolledAway()) return cancelPress(touch);
  // Cleared before the report, so that a handler already finds the button released.
  m_touchId.reset();
  report(acceptsTouchAt(touch.getLocation()) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside, false);
}

void Button::cancelPress(const Touch& touch) {
  if (m_touchId != touch.getId()) return;
  m_touchId.reset();
  report(ControlEvent::TouchCancel, false);
}

void Button::onExit() {
  // Leaving the scene drops the press without sending TouchCancel. A highlight that code has set
  // without a touch stays.
  if (std::exchange(m_touchId, std::nullopt)) setHighlighted(false);
}

void Button::report(ControlEvent event, bool highlighted) {
  setHighlighted(highlighted);
  // A button disabled during a press still follows its finger and its highlight, but sends nothing
  // more. The event comes last, so the handler sees the new state.
  if (m_enabled) onPressEvent(event);
}

const ScrollView* Button::enclosingScrollView() const {
  for (const Node* above = getParent(); above; above = above->getParent()) {
    if (const auto* view = dynamic_cast<const ScrollView*>(above)) return view;
  }
  return nullptr;
}

bool Button::isScrolledAway() const {
  const ScrollView* view = enclosingScrollView();
  return view && view->isTouchMoved();
}

Button* findButton(Node& root, std::string_view selector, std::optional<int> tag) {
  const auto& children = root.getChildren();
  // Children are searched before their parent, and the last child first, so what lies on top is
  // found first. A match that cannot be tapped yields null, and the search goes on with the nodes
  // before it.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Button* found = findButton(**child, selector, tag)) return found;
  }
  auto* button = dynamic_cast<Button*>(&root);
  if (!button || button->getSelectorName() != selector || (tag && button->getTag() != tag)) return nullptr;
  // Only the middle counts: a button partly off the screen is found as long as its centre is on
  // it.
  const Vec2 middle = button->getWorldBoundingBox().center();
  return Rect(kDesignSize).contains(middle) && button->acceptsTouchAt(middle) ? button : nullptr;
}

}  // namespace Engine
