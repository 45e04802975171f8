#pragma once

#include <cstdint>

#include "platform/ui/table_view.h"

/// A table whose cells, all of one size, stand several to a line. A cell's place follows from its index alone.
class MultiColumnTableView : public Engine::TableView {
 public:
  using TableView::TableView;
  /// The source must already answer.
  static MultiColumnTableView* create(Engine::TableViewDataSource* source, Engine::Size viewSize,
                                      Engine::Node* container = nullptr) {
    return Engine::create<MultiColumnTableView>(source, viewSize, container);
  }

  /// Holds only while the table scrolls both ways. Otherwise a line has as many cells as fit the view, and at least
  /// one.
  void setColCount(std::uint32_t count);
  std::uint32_t getColCount() const { return m_cellsPerLine; }

 protected:
  int __indexFromOffset(Engine::Vec2 offset) override;
  Engine::Vec2 __offsetFromIndex(int index) override;
  void _updateCellPositions() override {}
  void _updateContentSize() override;

 private:
  /// A size or a point in the grid's own terms, whichever way it scrolls.
  struct Extent {
    float inLine;
    float overLines;
  };

  bool scrollsSideways() const { return getDirection() == Direction::Horizontal; }
  Extent toExtent(float x, float y) const { return scrollsSideways() ? Extent{y, x} : Extent{x, y}; }
  Extent cellExtent();
  /// The length of a line that falls to each of its cells.
  float placeLength() const;

  int m_cellsPerLine = 1;
};

/// Hears of the touches on the cells of an `xjTableView`.
class xjTableViewListener {
 public:
  virtual void onCellTouched(Engine::TableView* table, Engine::TableViewCell* cell, Engine::Touch* touch) = 0;
  virtual void onCellHighlighted(Engine::TableView* table, Engine::TableViewCell* cell, Engine::Touch* touch) = 0;
  virtual void onCellUnhighlighted(Engine::TableView* table, Engine::TableViewCell* cell, Engine::Touch* touch) = 0;

 protected:
  ~xjTableViewListener() = default;
};

/// A one-column table that tells its listener of the touch as well as the cell, and can be made deaf to touches.
class xjTableView : public Engine::TableView {
 public:
  using TableView::TableView;
  static xjTableView* create(Engine::TableViewDataSource* source, Engine::Size viewSize) {
    return Engine::create<xjTableView>(source, viewSize);
  }

  /// It is not owned.
  void setListener(xjTableViewListener* listener) { m_listener = listener; }
  void setTakesTouches(bool takes) { m_takesTouches = takes; }

  bool onTouchBegan(Engine::Touch* touch, Engine::Event* event) override;
  void onTouchMoved(Engine::Touch* touch, Engine::Event* event) override;
  void onTouchEnded(Engine::Touch* touch, Engine::Event* event) override;
  void onTouchCancelled(Engine::Touch* touch, Engine::Event* event) override;

 private:
  void releaseHeldCell(Engine::Touch* touch);

  bool m_takesTouches = true;
  Engine::RefPtr<Engine::TableViewCell> m_heldCell;
  xjTableViewListener* m_listener = nullptr;
};

// For any table. A duration is in seconds, and 0 moves at once.
/// Scrolls as near to the offset as the content allows. A table that scrolls both ways is not held back.
void setTalbeViewContentOffsetInBound(Engine::TableView* table, Engine::Vec2 offset, float duration);
/// Brings a cell of a one-column table to the start of the view, or to its middle.
void setTalbeViewContentOffsetWithCellIndex(Engine::TableView* table, int index, float duration, bool centre);
/// Asks for the cells anew, and leaves the lines at the top of the view where they are.
void reloadTalbeViewNoScroll(Engine::TableView* table);
