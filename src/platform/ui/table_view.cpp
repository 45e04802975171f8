/*
 * Shows a data source's cells in a scrolling container and keeps only those that overlap the
 * window. A reload measures the cells, sizes the container and sets the offset; each scroll then
 * finds the range in sight, recycles the cells outside it and asks the source for those that are
 * lacking. Recycled cells wait in a spare list, from which the source can take them through
 * dequeueCell. The layout of a top-down table counts y from the top, and flipped converts between
 * that and the container's upward y.
 */
#include "platform/ui/table_view.h"

#include <algorithm>

namespace Engine {

TableView::TableView(TableViewDataSource* source, Size viewSize, Node* container)
    : ScrollView(viewSize, container), m_source(source) {}

bool TableView::init() {
  if (!m_source) return false;
  // These steps are virtual. Called from the constructor, they would not reach a subclass's own
  // versions.
  _updateCellPositions();
  _updateContentSize();
  return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
  m_tableDelegate = delegate;
  ScrollView::setDelegate(delegate);
}

void TableView::onEnter() {
  if (!m_showsCells) reloadData();
}

void TableView::reloadData() {
  // Filling a cell can have effects, such as marking an item as seen, so none is asked for before the view has settled.
  m_showsCells = false;
  // Nothing lies inside an empty range, so this recycles every cell shown.
  recycleCellsOutside(0, 0);
  const bool keepsTop = isTopDown() && m_previousDirection == getDirection();
  // Must be read before the content is measured again, because the minimum moves with the height.
  // In a view of 100, content of 300 at offset -150 is 50 below the top; if it grows to 400, the
  // minimum becomes -300 and the offset -250.
  const float belowTop = getContentOffset().y - minContainerOffset().y;
  _updateCellPositions();
  _updateContentSize();

  Vec2 offset = getContentOffset();
  if (keepsTop) offset.y = minContainerOffset().y + belowTop;
  // Set before the offset, since it is the resulting onScrolled that fills the view.
  m_showsCells = true;
  setContentOffset(clampOffset(offset));
}

TableViewCell* TableView::dequeueCell() {
  if (m_spareCells.empty()) return nullptr;
  TableViewCell* cell = m_spareCells.back();
  // Removing the cell from the list drops the list's reference, so the autorelease pool holds one
  // until the caller has added the cell somewhere.
  cell->retain();
  cell->autorelease();
  m_spareCells.pop_back();
  return cell;
}

TableViewCell* TableView::cellAtIndex(int index) const {
  const auto found = m_cells.find(index);
  return found == m_cells.end() ? nullptr : found->second.get();
}

int TableView::indexAt(Vec2 point) {
  const int index = __indexFromOffset(flipped({point, {}}).origin());
  if (index == kNoCell) return kNoCell;
  // A point past the last cell gives an index equal to the count, which is no cell.
  return std::max(index, 0) < cellCount() ? std::max(index, 0) : kNoCell;
}

int TableView::__indexFromOffset(Vec2 offset) {
  // With starts 0, 50 and 120, an offset of 60 gives cell 1, and so does 50, because a border
  // belongs to the later cell. An offset of -5 gives -1, and 130 gives 2, one past the last cell.
  const auto next = std::upper_bound(m_cellStarts.begin(), m_cellStarts.end(), isHorizontal() ? offset.x : offset.y);
  return static_cast<int>(next - m_cellStarts.begin()) - 1;
}

Vec2 TableView::__offsetFromIndex(int index) {
  // The source may have grown since the last reload.
  const float start = m_cellStarts[std::min<size_t>(index, m_cellStarts.size() - 1)];
  return isHorizontal() ? Vec2(start, 0) : Vec2(0, start);
}

void TableView::_updateCellPositions() {
  // The leading 0 keeps the list from being empty, so back() also works for a table without cells.
  m_cellStarts.assign(1, 0);
  for (int index = 0, count = cellCount(); index < count; ++index) {
    const Size size = m_source->tableCellSizeForIndex(this, index);
    m_cellStarts.push_back(m_cellStarts.back() + (isHorizontal() ? size.width : size.height));
  }
}

void TableView::_updateContentSize() {
  const float length = m_cellStarts.back();
  setContainerSize(isHorizontal() ? Size(length, getViewSize().height) : Size(getViewSize().width, length));
  rewindIfDirectionChanged();
}

void TableView::rewindIfDirectionChanged() {
  // The stored direction is empty before the first update and so equals none, which makes that
  // update go to the start too.
  if (std::exchange(m_previousDirection, getDirection()) == getDirection()) return;
  setContentOffset({0, isHorizontal() ? 0 : minContainerOffset().y});
}

Rect TableView::flipped(Rect area) const {
  // In a container 300 high, an area that starts at 50 and is 40 high moves to 300 - 90 = 210.
  // Applying it twice gives the first area back.
  if (isTopDown()) area.y = getContainerSize().height - area.maxY();
  return area;
}

void TableView::onScrolled() {
  if (m_showsCells) showCellsInSight();
  ScrollView::onScrolled();
}

void TableView::showCellsInSight() {
  const Rect sight = flipped(getContainer()->getNodeToParentTransform().inverse().apply(Rect(getViewSize())));
  const auto begins = [this](const Rect& area) { return isHorizontal() ? area.x : area.y; };
  const auto ends = [this](const Rect& area) { return isHorizontal() ? area.maxX() : area.maxY(); };

  // Walking out from the cell at the corner finds whole lines, however many cells a grid puts in one.
  const int count = cellCount();
  // When the content is pulled past an end, the index can be -1 or the count, hence the clamp.
  int first = count > 0 ? std::clamp(__indexFromOffset(sight.origin()), 0, count - 1) : 0;
  while (first > 0 && ends(cellArea(first - 1)) > begins(sight)) --first;
  int end = first;
  while (end < count && begins(cellArea(end)) < ends(sight)) ++end;

  // Comes before the new cells are asked for, so that the source can reuse the ones that have just
  // gone out of sight.
  recycleCellsOutside(first, end);
  for (int index = first; index < end; ++index) {
    if (!m_cells.contains(index)) showCell(index);
  }
}

void TableView::showCell(int index) {
  TableViewCell* cell = m_source->tableCellAtIndex(this, index);
  // The index stays without a cell, and the source is asked again at the next scroll that has it
  // in sight.
  if (!cell) return;
  const Rect area = flipped(cellArea(index));
  cell->m_index = index;
  cell->setPosition(area.origin());
  cell->setContentSize(area.size());
  getContainer()->addChild(cell);
  m_cells[index] = cell;
}

void TableView::recycleCellsOutside(int first, int end) {
  for (auto shown = m_cells.begin(); shown != m_cells.end();) {
    if (shown->first >= first && shown->first < end) {
      ++shown;
      continue;
    }
    // The spare list takes its reference before the map gives up its own, which keeps the cell
    // alive throughout.
    TableViewCell* cell = m_spareCells.emplace_back(shown->second);
    shown = m_cells.erase(shown);
    if (cell == m_touchedCell) releaseTouchedCell();
    if (m_tableDelegate) m_tableDelegate->tableCellWillRecycle(this, cell);
    // Cleared only after the delegate calls, which can therefore still read the index.
    cell->m_index = kNoCell;
    cell->removeFromParent(/*cleanup=*/false);
  }
}

RefPtr<TableViewCell> TableView::releaseTouchedCell() {
  // The member is emptied before the delegate is called, so a nested call finds nothing and the
  // cell is unhighlighted once.
  const RefPtr<TableViewCell> cell = std::exchange(m_touchedCell, nullptr);
  if (cell && m_tableDelegate) m_tableDelegate->tableCellUnhighlight(this, cell);
  return cell;
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
  if (!ScrollView::onTouchBegan(touch, event)) return false;
  const Vec2 point = getContainer()->convertToNodeSpace(touch->getLocation());
  // indexAt turns a point before the first cell into cell 0, so points outside the container are
  // ruled out first.
  m_touchedCell = Rect(getContainerSize()).contains(point) ? cellAtIndex(indexAt(point)) : nullptr;
  if (m_touchedCell && m_tableDelegate) m_tableDelegate->tableCellHighlight(this, m_touchedCell);
  return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
  ScrollView::onTouchMoved(touch, event);
  if (isTouchMoved()) releaseTouchedCell();
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
  // Asked before the base class runs, because that forgets the touch.
  if (!isHeldBy(touch)) return;
  ScrollView::onTouchEnded(touch, event);
  const RefPtr<TableViewCell> cell = releaseTouchedCell();
  // After a drag the cell is already null, so only a tap that ends over the visible view gets
  // through.
  if (cell && m_tableDelegate && isVisibleWithAncestors() && containsWorldPoint(touch->getLocation())) {
    m_tableDelegate->tableCellTouched(this, cell);
  }
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
  if (isHeldBy(touch)) releaseTouchedCell();
  ScrollView::onTouchCancelled(touch, event);
}

}  // namespace Engine
