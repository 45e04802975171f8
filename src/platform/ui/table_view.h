#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/ui/scroll_view.h"

namespace Engine {

class TableView;

constexpr int kNoCell = -1;

class TableViewCell : public Node {
 public:
  static TableViewCell* create() { return Engine::create<TableViewCell>(); }

  /// kNoCell while it waits to be reused.
  int getIndex() const { return m_index; }

 private:
  friend class TableView;
  int m_index = kNoCell;
};

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;

  virtual int numberOfCellsInTableView(TableView* table) = 0;
  virtual Size cellSizeForTable(TableView*) { return {}; }
  virtual Size tableCellSizeForIndex(TableView* table, int /*index*/) { return cellSizeForTable(table); }
  /// Fills a cell from dequeueCell, or a new one when that gives none.
  virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
 public:
  virtual void tableCellTouched(TableView*, TableViewCell*) {}
  virtual void tableCellHighlight(TableView*, TableViewCell*) {}
  virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
  virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

/// A scroll view of cells in a line, of which only those in sight exist.
///
/// It asks for cells from the first reloadData, or from its coming on stage. It owns neither its data source nor its
/// delegate, and calls neither while it is destroyed.
class TableView : public ScrollView {
 public:
  enum class VerticalFillOrder { TopDown, BottomUp };

  TableView(TableViewDataSource* source, Size viewSize, Node* container = nullptr);
  static TableView* create(TableViewDataSource* source, Size viewSize, Node* container = nullptr) {
    return Engine::create<TableView>(source, viewSize, container);
  }
  /// Measures the content, so the data source must already answer.
  bool init() override;

  TableViewDataSource* getDataSource() const { return m_source; }
  void setDelegate(TableViewDelegate* delegate);
  /// Like the direction, it takes effect at the next reload. Bottom-up at first.
  void setVerticalFillOrder(VerticalFillOrder order) { m_fillOrder = order; }
  VerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }

  /// Asks for every cell anew. The view stays as far from the first cell as it was, if the content allows.
  void reloadData();
  TableViewCell* dequeueCell();
  /// Null for a cell that is out of sight.
  TableViewCell* cellAtIndex(int index) const;
  /// The cell at a point of the container, or kNoCell.
  int indexAt(Vec2 point);
  /// The cell under a touch that has not yet become a drag.
  TableViewCell* getTouchedCell() const { return m_touchedCell; }

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  void onEnter() override;

 protected:
  // The arrangement of the cells, which a grid replaces. In a top-down table these count y from the top.
  virtual int __indexFromOffset(Vec2 offset);
  virtual Vec2 __offsetFromIndex(int index);
  virtual void _updateCellPositions();
  virtual void _updateContentSize();
  /// The last step of _updateContentSize: goes to the start when the direction is not that of the previous update.
  void rewindIfDirectionChanged();

  void onScrolled() override;

 private:
  bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
  bool isTopDown() const { return !isHorizontal() && m_fillOrder == VerticalFillOrder::TopDown; }
  int cellCount() { return m_source->numberOfCellsInTableView(this); }
  Rect cellArea(int index) { return {__offsetFromIndex(index), m_source->tableCellSizeForIndex(this, index)}; }
  Rect flipped(Rect area) const;
  void showCellsInSight();
  void showCell(int index);
  void recycleCellsOutside(int first, int end);
  RefPtr<TableViewCell> releaseTouchedCell();

  TableViewDataSource* m_source;
  TableViewDelegate* m_tableDelegate = nullptr;
  VerticalFillOrder m_fillOrder = VerticalFillOrder::BottomUp;
  std::optional<Direction> m_previousDirection;
  bool m_showsCells = false;
  /// Where each cell begins along the line, and where the last one ends.
  std::vector<float> m_cellStarts;
  std::map<int, RefPtr<TableViewCell>> m_cells;
  std::vector<RefPtr<TableViewCell>> m_spareCells;
  RefPtr<TableViewCell> m_touchedCell;
};

}  // namespace Engine
