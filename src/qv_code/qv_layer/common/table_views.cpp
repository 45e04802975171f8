/*
 * Lays out a grid of equal cells, reports touches on a table's cells, and scrolls tables to a cell
 * or offset. The grid keeps one state of its own, the number of cells in a line.
 * _updateContentSize settles it and sizes the container, and the two index conversions rely on
 * both, so it has to run before them. The touch table holds the cell under the finger from
 * onTouchBegan until the touch ends, is cancelled or becomes a drag, and only a cell still held at
 * the end can count as touched.
 */
#include "qv_code/qv_layer/common/table_views.h"

#include <algorithm>
#include <utility>

using namespace Engine;

void MultiColumnTableView::setColCount(std::uint32_t count) {
  // The count is used as a divisor below, so it may not fall to 0.
  m_cellsPerLine = std::max(static_cast<int>(count), 1);
  _updateContentSize();
}

MultiColumnTableView::Extent MultiColumnTableView::cellExtent() {
  // A side of less than 1 is taken as 1, since the layout divides by these lengths.
  const Size cell = getDataSource()->cellSizeForTable(this);
  return toExtent(std::max(cell.width, 1.f), std::max(cell.height, 1.f));
}

float MultiColumnTableView::placeLength() const {
  return toExtent(getContainerSize().width, getContainerSize().height).inLine / m_cellsPerLine;
}

void MultiColumnTableView::_updateContentSize() {
  const Extent cell = cellExtent();
  const float viewWidth = getViewSize().width / getContainer()->getScaleX();
  if (getDirection() != Direction::Both) {
    const float room = toExtent(viewWidth, getViewSize().height).inLine;
    // With room for 320 and cells 100 long, 3 stand in a line; a cell longer than the room still
    // gets a line to itself.
    m_cellsPerLine = std::max(static_cast<int>(room / cell.inLine), 1);
  }

  const int count = getDataSource()->numberOfCellsInTableView(this);
  // Rounds up: 7 cells at 3 to a line make 2 full lines and 1 begun, so 3.
  const int lines = count / m_cellsPerLine + (count % m_cellsPerLine != 0);
  Size content(cell.inLine * m_cellsPerLine, cell.overLines * lines);
  if (scrollsSideways()) std::swap(content.width, content.height);
  // The container is at least as wide as the view. In a vertical table placeLength shares out the
  // spare width: 3 cells of 100 in 320 get places of about 106.7.
  setContainerSize({std::max(content.width, viewWidth), content.height});
  rewindIfDirectionChanged();
}

int MultiColumnTableView::__indexFromOffset(Vec2 offset) {
  const Extent cell = cellExtent();
  const Extent point = toExtent(offset.x, offset.y);
  const double length = placeLength();
  // Undoes __offsetFromIndex: the margin before the cell goes off first, then the place is
  // counted. With places of 106.7 and cells of 100, a point at 110 less 3.3 falls in place 1.
  const int place = static_cast<int>((point.inLine - (length - cell.inLine) / 2) / length);
  return m_cellsPerLine * static_cast<int>(point.overLines / cell.overLines) + place;
}

Vec2 MultiColumnTableView::__offsetFromIndex(int index) {
  const Extent cell = cellExtent();
  const float inLine = index % m_cellsPerLine * placeLength() + (placeLength() - cell.inLine) / 2;
  const float overLines = index / m_cellsPerLine * cell.overLines;
  return scrollsSideways() ? Vec2(overLines, inLine) : Vec2(inLine, overLines);
}

bool xjTableView::onTouchBegan(Touch* touch, Event* event) {
  if (!m_takesTouches) return false;
  if (!TableView::onTouchBegan(touch, event)) {
    releaseHeldCell(touch);
    return false;
  }
  m_heldCell = getTouchedCell();
  if (m_heldCell && m_listener) m_listener->onCellHighlighted(this, m_heldCell, touch);
  return true;
}

void xjTableView::onTouchMoved(Touch* touch, Event* event) {
  if (!m_takesTouches) return;
  TableView::onTouchMoved(touch, event);
  if (isTouchMoved()) releaseHeldCell(touch);
}

// A touch that was taken is always let go, even if the table has turned deaf since: else it would never take another.
void xjTableView::onTouchEnded(Touch* touch, Event* event) {
  // Emptied before the listener is called, while the local reference keeps the cell alive through
  // both calls.
  const RefPtr<TableViewCell> cell = std::exchange(m_heldCell, nullptr);
  if (cell && m_listener && (m_takesTouches || isVisible()) && containsWorldPoint(touch->getLocation())) {
    m_listener->onCellUnhighlighted(this, cell, touch);
    m_listener->onCellTouched(this, cell, touch);
  }
  TableView::onTouchEnded(touch, event);
}

void xjTableView::onTouchCancelled(Touch* touch, Event* event) {
  TableView::onTouchCancelled(touch, event);
  releaseHeldCell(touch);
}

void xjTableView::releaseHeldCell(Touch* touch) {
  const RefPtr<TableViewCell> cell = std::exchange(m_heldCell, nullptr);
  if (cell && m_listener) m_listener->onCellUnhighlighted(this, cell, touch);
}

void setTalbeViewContentOffsetInBound(TableView* table, Vec2 offset, float duration) {
  table->setContentOffset(table->getDirection() == TableView::Direction::Both ? offset : table->clampOffset(offset),
                          duration);
}

void setTalbeViewContentOffsetWithCellIndex(TableView* table, int index, float duration, bool centre) {
  const Size cell = table->getDataSource()->tableCellSizeForIndex(table, index);
  const Size view = table->getViewSize();
  Vec2 offset;
  if (table->getDirection() == TableView::Direction::Vertical) {
    // Cell 0 lies at the least offset and each further one adds its height: from -200, cell 2 of
    // height 50 gives -100.
    offset.y = table->minContainerOffset().y + cell.height * index - (centre ? (view.height - cell.height) / 2 : 0);
  } else if (table->getDirection() == TableView::Direction::Horizontal) {
    offset.x = table->maxContainerOffset().x - cell.width * index + (centre ? (view.width - cell.width) / 2 : 0);
  }
  setTalbeViewContentOffsetInBound(table, offset, duration);
}

void reloadTalbeViewNoScroll(TableView* table) {
  // Offset and height must both be read before the reload changes them. If the content grows from
  // 500 to 600, the offset drops by 100 and the top lines stay put.
  Vec2 offset = table->getContentOffset();
  const float oldHeight = table->getContainerSize().height;
  table->reloadData();
  if (table->getDirection() == TableView::Direction::Vertical) offset.y += oldHeight - table->getContainerSize().height;
  setTalbeViewContentOffsetInBound(table, offset, 0);
}
