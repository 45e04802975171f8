#pragma once

#include <optional>

#include "platform/engine/layer.h"

namespace Engine {

class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;

  virtual void scrollViewDidScroll(ScrollView*) {}
  virtual void scrollViewDidZoom(ScrollView*) {}
};

/// A window onto a larger container, which the player drags and flings.
///
/// The view's own content size is that of the window; what can be scrolled through is the container's size. The content
/// offset is the container's position in the view, so the smallest y shows the top and the largest x the left end.
class ScrollView : public Layer {
 public:
  enum class Direction { Horizontal, Vertical, Both };

  /// Without a container it makes its own.
  explicit ScrollView(Size viewSize = {}, Node* container = nullptr);
  static ScrollView* create(Size viewSize, Node* container = nullptr) {
    return Engine::create<ScrollView>(viewSize, container);
  }

  void setDirection(Direction direction) { m_direction = direction; }
  Direction getDirection() const { return m_direction; }
  /// Whether the content can be pulled past its ends, to spring back. It can at first.
  void setBounceEnabled(bool enabled) { m_bounces = enabled; }
  /// Whether the content glides on after a fling. It does at first.
  void setInertiaEnabled(bool enabled) { m_hasInertia = enabled; }
  void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }

  Size getViewSize() const { return getContentSize(); }
  Node* getContainer() const { return m_container; }
  void setContainerSize(Size size) { m_container->setContentSize(size); }
  Size getContainerSize() const { return m_container->getContentSize(); }
  void setZoomScale(float scale);

  /// Moves there at once, or over some seconds. The offset is not held to the limits.
  void setContentOffset(Vec2 offset, float seconds = 0);
  Vec2 getContentOffset() const { return m_container->getPosition(); }
  // Content that is smaller than the view puts the minimum above the maximum.
  virtual Vec2 minContainerOffset() const;
  virtual Vec2 maxContainerOffset() const { return {}; }
  /// The nearest offset within the limits. Small content rests at the top left.
  Vec2 clampOffset(Vec2 offset) const;

  /// True once the present touch has gone far enough to be a drag and not a tap.
  bool isTouchMoved() const { return m_touchMoved; }
  bool onTouchBegan(Touch* touch, Event*) override;
  void onTouchMoved(Touch* touch, Event*) override;
  void onTouchEnded(Touch* touch, Event*) override;
  void onTouchCancelled(Touch* touch, Event*) override;
  void update(float seconds) override;
  void onExit() override;

 protected:
  static constexpr float kSettleSeconds = 0.25f;

  virtual void onScrolled();
  /// Where content that has been let go at this offset comes to rest.
  virtual Vec2 restingOffset(Vec2 offset) const { return clampOffset(offset); }
  bool isHeldBy(const Touch* touch) const { return m_touchId == touch->getId(); }

 private:
  struct Glide {
    Vec2 from;
    Vec2 to;
    float duration;
    float elapsed = 0;
  };

  Vec2 alongDirection(Vec2 movement) const;
  void moveContainer(Vec2 offset);
  void letGo(Vec2 velocity);

  Node* m_container;
  ScrollViewDelegate* m_delegate = nullptr;
  Direction m_direction = Direction::Vertical;
  bool m_bounces = true;
  bool m_hasInertia = true;

  std::optional<int> m_touchId;
  bool m_touchMoved = false;
  Vec2 m_dragInFrame;
  Vec2 m_velocity;
  std::optional<Glide> m_glide;
};

}  // namespace Engine
