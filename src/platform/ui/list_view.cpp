/*
 * Lays items out in a column inside the scroll view's container and, when snapping, replaces the
 * base class's limits and resting place so that an item stops in the middle. Offsets and item
 * positions are tied by offsetCentering and its inverse, the container height at the view's
 * middle, which itemNearest turns into an index.
 */
#include "platform/ui/list_view.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void ListView::pushBackItem(Node* item) {
  m_items.emplace_back(item);
  getContainer()->addChild(item);
  forceLayout();
}

void ListView::setItemsMargin(float margin) {
  m_margin = margin;
  forceLayout();
}

void ListView::forceLayout() {
  float bottom = 0;
  // Heights grow upwards, so the column is built from the last item at 0. With heights of 30 and
  // 20 and a margin of 5, the last lies at 0 and the first at 25; the total is 60 less the surplus
  // margin, 55.
  for (auto item = m_items.rbegin(); item != m_items.rend(); ++item) {
    (*item)->setPosition(Vec2(0, bottom) + (*item)->getAnchorPointInPoints());
    bottom += (*item)->getContentSize().height + m_margin;
  }
  setContainerSize({getViewSize().width, m_items.empty() ? 0 : bottom - m_margin});
  // This must follow the placing, since a snapping list takes its limit from the first item's
  // position.
  setContentOffset({0, minContainerOffset().y});
}

void ListView::scrollToItem(int index, float seconds) {
  if (index >= 0 && index < std::ssize(m_items))
    setContentOffset(clampOffset(offsetCentering(*m_items[index])), seconds);
}

Vec2 ListView::minContainerOffset() const {
  // The first item is the highest and so needs the smallest offset. In a view 200 high, centres at
  // 40 and 10 give limits of 60 and 90.
  return isSnapping() ? offsetCentering(*m_items.front()) : ScrollView::minContainerOffset();
}

Vec2 ListView::maxContainerOffset() const {
  return isSnapping() ? offsetCentering(*m_items.back()) : ScrollView::maxContainerOffset();
}

void ListView::onTouchEnded(Touch* touch, Event* event) {
  // Read before the base class handles the end of the touch, which may change both answers.
  const bool tapped = isHeldBy(touch) && !isTouchMoved();
  ScrollView::onTouchEnded(touch, event);
  if (!tapped || !isSnapping()) return;
  scrollToItem(itemNearest(getContainer()->convertToNodeSpace(touch->getLocation()).y), kSettleSeconds);
}

void ListView::onScrolled() {
  ScrollView::onScrolled();
  if (m_handler) m_handler(this, EventType::ContainerMoved);
}

Vec2 ListView::restingOffset(Vec2 offset) const {
  if (!isSnapping()) return ScrollView::restingOffset(offset);
  // At an offset of 70 in a view 200 high, the middle shows container height 30. Of centres at 40
  // and 10 the first is nearer, so the list rests at 60.
  return offsetCentering(*m_items[itemNearest(getViewSize().center().y - offset.y)]);
}

int ListView::itemNearest(float containerY) const {
  const auto distance = [containerY](const Node* item) {
    return std::abs(item->getBoundingBox().center().y - containerY);
  };
  const auto nearest = std::min_element(m_items.begin(), m_items.end(),
                                        [&](const Node* a, const Node* b) { return distance(a) < distance(b); });
  // At equal distances the upper item wins, as min_element returns the first. The -1 of an empty
  // list is ignored by scrollToItem.
  return m_items.empty() ? -1 : static_cast<int>(nearest - m_items.begin());
}

Vec2 ListView::offsetCentering(const Node& item) const {
  return {0, getViewSize().center().y - item.getBoundingBox().center().y};
}

}  // namespace Engine
