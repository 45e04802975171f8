#pragma once

#include <functional>
#include <vector>

#include "platform/ui/scroll_view.h"

namespace Engine {

/// Stacks nodes from the top down, each as high as its content size, and scrolls through them. It has no scroll bar.
/// Its content size is that of the window, and is set before items are added.
class ListView : public ScrollView {
 public:
  enum class EventType { ContainerMoved = 9 };
  using EventHandler = std::function<void(Ref* sender, EventType event)>;

  using ScrollView::ScrollView;
  static ListView* create(Size viewSize = {}) { return Engine::create<ListView>(viewSize); }

  void pushBackItem(Node* item);
  const std::vector<RefPtr<Node>>& getItems() const { return m_items; }
  void setItemsMargin(float margin);
  /// Places the items again, after their sizes or the view's have changed, and goes back to the top.
  void forceLayout();

  /// Makes the list come to rest with an item in its middle, where the first and the last can then be brought too.
  /// A tap on an item brings it there.
  void setSnapsToCenter(bool snaps) { m_snaps = snaps; }
  /// Brings an item as near to the middle as the list can scroll.
  void scrollToItem(int index, float seconds = 0);
  /// -1 in an empty list.
  int getCenterItemIndex() const { return itemNearest(getViewSize().center().y - getContentOffset().y); }
  /// Hears of every movement, also of those that the code asks for.
  void setEventHandler(EventHandler handler) { m_handler = std::move(handler); }

  Vec2 minContainerOffset() const override;
  Vec2 maxContainerOffset() const override;
  void onTouchEnded(Touch* touch, Event* event) override;

 protected:
  void onScrolled() override;
  Vec2 restingOffset(Vec2 offset) const override;

 private:
  bool isSnapping() const { return m_snaps && !m_items.empty(); }
  int itemNearest(float containerY) const;
  Vec2 offsetCentering(const Node& item) const;

  std::vector<RefPtr<Node>> m_items;
  EventHandler m_handler;
  float m_margin = 0;
  bool m_snaps = false;
};

}  // namespace Engine
