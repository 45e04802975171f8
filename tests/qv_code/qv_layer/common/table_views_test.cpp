/*
 * Checks the layout, scrolling and touches of the table views, and the clipping of a layer. The
 * fixture is both data source and listener: ShowTable builds a table over cellCount cells of one
 * size, and the listener calls add words to one string. Most expected numbers follow from the cell
 * size of 100 x 120 and the view size given in the test. A test that changes cellCount has to
 * reload the table before the change counts.
 */
#include "qv_code/qv_layer/common/table_views.h"

#include <string>

#include "qv_code/qv_layer/common/clip_layer.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;
using Direction = TableView::Direction;

/// Its cells are 100 x 120, and it writes down what it hears of them.
class TableViews : public Testing::EngineTest, public TableViewDataSource, public xjTableViewListener {
 protected:
  template <class Table = MultiColumnTableView>
  Table* ShowTable(Size view, Direction direction = Direction::Vertical) {
    Table* table = Table::create(this, view);
    // Direction and fill order are set before the reload, so that the first layout already follows
    // them.
    table->setDirection(direction);
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    show(table, {})->reloadData();
    return table;
  }
  // The lower left corner of a cell in the world. The cell must exist at that moment, as its
  // pointer is used unchecked.
  static Vec2 CornerOf(TableView* table, int index) { return table->cellAtIndex(index)->convertToWorldSpace({}); }

  int numberOfCellsInTableView(TableView*) override { return cellCount; }
  Size cellSizeForTable(TableView*) override { return {100, 120}; }
  TableViewCell* tableCellAtIndex(TableView* table, int) override {
    TableViewCell* cell = table->dequeueCell();
    return cell ? cell : TableViewCell::create();
  }

  void onCellTouched(TableView*, TableViewCell* cell, Touch*) override { Hear("tap", cell); }
  void onCellHighlighted(TableView*, TableViewCell* cell, Touch*) override { Hear("down", cell); }
  void onCellUnhighlighted(TableView*, TableViewCell* cell, Touch*) override { Hear("up", cell); }
  void Hear(const std::string& what, TableViewCell* cell) { heard += what + std::to_string(cell->getIndex()) + " "; }

  int cellCount = 10;
  std::string heard;
};

TEST_F(TableViews, AGridFillsItsLinesFromTheTopLeft) {
  MultiColumnTableView* grid = ShowTable({300, 400});
  // Three columns fit into 300, so ten cells need four lines of 120, which is 480. Cell 4 is in
  // the second line and column: x is 100 and y is 400 - 240 = 160.
  EXPECT_EQ(grid->getContainerSize(), Size(300, 480));
  EXPECT_EQ(CornerOf(grid, 4), Vec2(100, 160));
  EXPECT_EQ(CornerOf(grid, 9), Vec2(0, -80));
  // Here y counts from the bottom of the container: 130 below its top is the second line, so the
  // index is 3 + 1 = 4. The next point would be cell 10, one past the last.
  EXPECT_EQ(grid->indexAt({150, 480 - 130}), 4);
  EXPECT_EQ(grid->indexAt({150, 10}), kNoCell);

  cellCount = 0;
  grid->reloadData();
  EXPECT_EQ(grid->getContainerSize().height, 0);
}

TEST_F(TableViews, TheViewDecidesTheColumnsUnlessItScrollsBothWays) {
  MultiColumnTableView* grid = ShowTable({450, 400});
  // The width decides while the grid scrolls vertically: 450 / 100 gives four columns.
  grid->setColCount(3);
  EXPECT_EQ(grid->getColCount(), 4u);

  grid->setDirection(Direction::Both);
  grid->setColCount(3);
  grid->reloadData();
  EXPECT_EQ(grid->getContainerSize(), Size(450, 480));
  // Three columns get 150 each and a cell of 100 is centred in its share, so the second starts at
  // 150 + 25 = 175.
  EXPECT_EQ(CornerOf(grid, 1).x, 175);
  EXPECT_EQ(grid->indexAt({5, 470}), 0) << "in the margin of the first column";

  // 50 / 100 would give no column, but one is the least.
  EXPECT_EQ(ShowTable({50, 400})->getColCount(), 1u);
}

TEST_F(TableViews, ASidewaysGridFillsItsColumns) {
  MultiColumnTableView* grid = ShowTable({300, 250}, Direction::Horizontal);
  // Two cells fit into a height of 250, so ten make five columns: 500 x 240. Each column fills
  // from the bottom, which puts cell 3 above cell 2, and cell 8 at the foot of the last column.
  EXPECT_EQ(grid->getContainerSize(), Size(500, 240));
  EXPECT_EQ(grid->cellAtIndex(3)->getPosition(), Vec2(100, 120));
  EXPECT_EQ(grid->indexAt({450, 10}), 8);
}

TEST_F(TableViews, ReloadingLeavesTheLinesWhereTheyWere) {
  cellCount = 30;
  MultiColumnTableView* grid = ShowTable({300, 400});
  setTalbeViewContentOffsetInBound(grid, grid->getContentOffset() + Vec2(0, 200), 0);
  const Vec2 corner = CornerOf(grid, 6);
  // Six more cells add two lines, 240 in height. Lines hang from the container's top, so the
  // offset has to drop by 240 to hold cell 6 in place.
  cellCount += 6;
  reloadTalbeViewNoScroll(grid);
  EXPECT_EQ(CornerOf(grid, 6), corner);

  cellCount = 2;
  reloadTalbeViewNoScroll(grid);
  EXPECT_EQ(CornerOf(grid, 0), Vec2(0, 280)) << "what is shorter than the view rests at its top";
}

TEST_F(TableViews, ACellCanBeBroughtToTheStartOrTheMiddle) {
  TableView* list = ShowTable<TableView>({100, 400});
  setTalbeViewContentOffsetWithCellIndex(list, 3, 0, false);
  EXPECT_EQ(CornerOf(list, 3).y, 280);
  setTalbeViewContentOffsetWithCellIndex(list, 9, 0.2f, true);
  // The move takes 0.2 seconds and no time has been stepped yet, so the list still stands at cell
  // 3.
  EXPECT_EQ(CornerOf(list, 3).y, 280);
  host.stepSeconds(0.3);
  EXPECT_EQ(CornerOf(list, 9).y, 0) << "the last cell cannot reach the middle";

  TableView* strip = ShowTable<TableView>({300, 120}, Direction::Horizontal);
  setTalbeViewContentOffsetWithCellIndex(strip, 4, 0, true);
  // The middle of a view of 300 for a cell of 100 is (300 - 100) / 2 = 100.
  EXPECT_EQ(CornerOf(strip, 4).x, 100);
}

TEST_F(TableViews, AListenerHearsOfTapsButNotOfDragsOrWhileTouchesAreOff) {
  xjTableView* list = ShowTable<xjTableView>({100, 400});
  list->setListener(this);
  const auto stroke = [&](Vec2 from, Vec2 to) {
    host.touchDown(from);
    host.touchMove(to);
    host.touchUp(to);
    // Hands back what was heard and empties the string, so each stroke starts afresh.
    return std::exchange(heard, {});
  };
  EXPECT_EQ(stroke({50, 200}, {50, 200}), "down1 up1 tap1 ");
  EXPECT_EQ(stroke({99, 200}, {102, 200}).find("tap"), std::string::npos) << "it ends outside the view";
  // Moving by 60 makes it a drag: the highlight is taken back and no tap follows.
  EXPECT_EQ(stroke({50, 200}, {50, 260}), "down1 up1 ");
  list->setTakesTouches(false);
  EXPECT_EQ(stroke({50, 200}, {50, 200}), "");
}

using ClipLayerTest = Testing::EngineTest;

TEST_F(ClipLayerTest, ShowsItselfAndItsChildrenOnlyInsideItsRectangle) {
  constexpr Color3 kRed{255, 0, 0}, kGreen{0, 255, 0};
  ClipLayer* layer = show(ClipLayer::create(kRed, {10, 10, 40, 20}), {100, 100});
  layer->addChild(LayerColor::create(kGreen, {20, 500}));
  const Testing::Screen drawn = screen();
  // The rectangle spans x from 10 to 50 and the green child ends at 20, so green keeps 10 columns
  // and red the other 30, all 20 high.
  EXPECT_EQ(drawn.count(kGreen), 10 * 20);
  EXPECT_EQ(drawn.count(kRed), 30 * 20);
}

}  // namespace
