#pragma once

#include "platform/ui/table_view.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

/// A table's cell that holds one layer.
template <class Row>
class RowCell : public Engine::TableViewCell {
 public:
  Row* row = nullptr;  ///< Null when its file could not be read.
};

/// The cells of a table whose rows are all read from one layout file. A subclass counts the rows, in
/// `numberOfCellsInTableView`, and fills them.
template <class Row>
class RowSource : public Engine::TableViewDataSource {
 public:
  RowSource(const LayoutFile& rowFile, Engine::Size rowSize) : m_rowFile(rowFile), m_rowSize(rowSize) {}

  Engine::Size cellSizeForTable(Engine::TableView*) override { return m_rowSize; }
  Engine::TableViewCell* tableCellAtIndex(Engine::TableView* table, int index) override {
    // A table hands back only the cells that this source made.
    auto* cell = dynamic_cast<RowCell<Row>*>(table->dequeueCell());
    if (!cell) {
      cell = Engine::create<RowCell<Row>>();
      cell->row = qvUtilManager::MakeLayer<Row>(m_rowFile.Path(), cell);
      cell->addChild(cell->row);
    }
    cell->setTag(index);
    if (cell->row) FillRow(*cell->row, index);
    return cell;
  }

 private:
  virtual void FillRow(Row& row, int index) = 0;

  const LayoutFile& m_rowFile;
  Engine::Size m_rowSize;
};

/// Such rows as a scrolling list, whose view it makes itself.
template <class Row>
class RowList : public RowSource<Row>, public Engine::TableViewDelegate {
 public:
  using Direction = Engine::ScrollView::Direction;
  using RowSource<Row>::RowSource;

  /// Fills a node of the layout with the list, which starts at the top or the left.
  void ShowIn(Engine::Node& area, Direction direction = Direction::Vertical) {
    m_view = Engine::TableView::create(this, area.getContentSize());
    m_view->setDirection(direction);
    m_view->setVerticalFillOrder(Engine::TableView::VerticalFillOrder::TopDown);
    m_view->setDelegate(this);
    area.addChild(m_view);
    Reload();
  }
  void Reload() { m_view->reloadData(); }
  Engine::TableView* GetView() const { return m_view; }

 private:
  Engine::TableView* m_view = nullptr;
};
