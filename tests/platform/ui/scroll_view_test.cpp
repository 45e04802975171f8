/*
 * Drags, flings and taps table and list views and checks which cells exist, where they stand and
 * which callbacks came. One data source serves both the plain table and the grid; it hands out
 * spare cells before it makes new ones and records presses and touches by the cell's index at that
 * moment. The expected rows follow from the geometry: the table covers y 100 to 350 and is filled
 * from the top, so row 0 starts at 350 and goes down.
 */
#include <gmock/gmock.h>

#include "../layout/layout_fixture.h"
#include "platform/ui/list_view.h"
#include "platform/ui/menu.h"
#include "platform/ui/table_view.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// Cells of 100 x 100 with a button in their left half.
struct Rows : TableViewDataSource, TableViewDelegate {
  int numberOfCellsInTableView(TableView*) override { return count; }
  Size cellSizeForTable(TableView*) override { return {100, 100}; }
  TableViewCell* tableCellAtIndex(TableView* table, int) override {
    // A spare needs no refilling, because its button asks the cell for its index when pressed and
    // so reports the row that the cell stands for now.
    if (TableViewCell* spare = table->dequeueCell()) return spare;
    ++made;
    TableViewCell* cell = TableViewCell::create();
    MenuItemImage* button = MenuItemImage::create();
    button->setContentSize({50, 100});
    button->setPosition(25, 50);
    button->setCallback([this, cell](Ref*) { pressed.push_back(cell->getIndex()); });
    Menu* menu = Menu::create();
    menu->addChild(button);
    cell->addChild(menu);
    return cell;
  }
  void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIndex()); }

  int count = 50;
  int made = 0;
  std::vector<int> pressed;
  std::vector<int> touched;
};

/// Three cells to a line.
struct Grid : TableView {
  using TableView::TableView;
  // The inverse of __offsetFromIndex: the offset (250, 100) gives 1 * 3 + 2 = 5, and index 5
  // starts at (200, 100).
  int __indexFromOffset(Vec2 offset) override { return int(offset.y / 100) * 3 + int(offset.x / 100); }
  Vec2 __offsetFromIndex(int index) override { return Vec2(index % 3 * 100, index / 3 * 100); }
  void _updateContentSize() override {
    // A line that is partly filled still takes its full height: 13 cells need 5 lines, or 500.
    setContainerSize({300, std::ceil(getDataSource()->numberOfCellsInTableView(this) / 3.0f) * 100});
    rewindIfDirectionChanged();
  }
};

class Tables : public Testing::LayoutTest {
 protected:
  /// A view of 300 x 250 at (100, 100), filled from the top.
  template <class T = TableView>
  TableView* makeTable() {
    TableView* table = create<T>(&rows, Size(300, 250));
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    table->setDelegate(&rows);
    return show(table, {100, 100});
  }

  // Rows without a cell are left out, so the result shows which cells the table keeps at the
  // moment.
  std::vector<int> shown(const TableView* table) const {
    std::vector<int> indices;
    for (int index = 0; index < rows.count; ++index) {
      if (table->cellAtIndex(index)) indices.push_back(index);
    }
    return indices;
  }

  Rows rows;
};

TEST_F(Tables, TapsReachCellsAndTheirButtonsButDragsScroll) {
  TableView* table = makeTable();
  EXPECT_THAT(shown(table), ElementsAre(0, 1, 2));
  // x 120 is in the button's half of row 1, so the press and the touch are both recorded; the next
  // tap, at x 180, gives a touch alone.
  host.tap({120, 200});
  host.tap({180, 340});
  host.tap({120, 90});  // the third cell's button, where the view has cut it off
  // Begins on row 2's button without pressing it and scrolls by 220, so that the view covers 220
  // to 470, which is rows 2 to 4.
  drag({120, 110}, {120, 330});
  EXPECT_THAT(shown(table), ElementsAre(2, 3, 4));
  host.tap({120, 340});
  EXPECT_THAT(rows.pressed, ElementsAre(1, 2));
  EXPECT_THAT(rows.touched, ElementsAre(1, 0, 2));
}

TEST_F(Tables, AFlingGlidesOnWithReusedCellsAndAPullSpringsBack) {
  TableView* table = makeTable();
  drag({200, 340}, {200, 110});
  // Row 0 was pulled below the top edge and has sprung back by the end of the drag.
  EXPECT_EQ(table->getContentOffset(), table->minContainerOffset());
  drag({200, 110}, {200, 330}, true);
  // The drag alone would leave row 2 in front; the glide carries the table further.
  EXPECT_GT(shown(table).front(), 3);
  // A height of 250 touches at most four rows of 100, so a longer glide needs no more cells than
  // that.
  EXPECT_LE(rows.made, 4);
}

TEST_F(Tables, AReloadKeepsThePlaceAsFarAsTheContentAllows) {
  TableView* table = makeTable();
  drag({200, 110}, {200, 330});
  rows.count = 60;
  table->setVisible(false);
  table->reloadData();
  EXPECT_THAT(shown(table), ElementsAre(2, 3, 4));
  rows.count = 1;
  table->reloadData();
  // Content shorter than the view stays at its top edge, 100 + 250.
  EXPECT_EQ(table->cellAtIndex(0)->getWorldBoundingBox().maxY(), 350);
  EXPECT_EQ(table->indexAt({10, -10}), kNoCell);

  table->setDirection(ScrollView::Direction::Horizontal);
  table->reloadData();
  EXPECT_EQ(table->cellAtIndex(0)->getWorldBoundingBox().origin(), Vec2(100, 100));
  rows.count = 0;
  table->reloadData();
  EXPECT_TRUE(table->getContainer()->getChildren().empty());
}

TEST_F(Tables, AGridShowsWholeLines) {
  rows.count = 13;
  TableView* grid = makeTable<Grid>();
  drag({200, 110}, {200, 270});
  EXPECT_THAT(shown(grid), ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
  host.tap({380, 260});
  host.tap({380, 105});
  EXPECT_THAT(rows.touched, ElementsAre(8));
}

using Lists = Testing::LayoutTest;

TEST_F(Lists, ComeToRestWithAnItemInTheMiddle) {
  ListView* list = show(ListView::create({200, 400}), {});
  list->setItemsMargin(2);
  for (int i = 0; i < 8; ++i) list->pushBackItem(LayerColor::create(kRed, {200, 100}));
  list->setSnapsToCenter(true);
  int centered = -1;
  list->setEventHandler([&](Ref*, ListView::EventType) { centered = list->getCenterItemIndex(); });
  // Checks the index that the last event reported and also that the item really stands at the
  // middle of the view.
  const auto expectCentered = [&](int index) {
    EXPECT_EQ(centered, index);
    EXPECT_EQ(list->getItems()[index]->getWorldBoundingBox().center(), Vec2(100, 200));
  };

  list->scrollToItem(0);
  expectCentered(0);
  // Items are 100 + 2 apart, so a drag of 180 is 1.76 items and settles on the nearest, item 2.
  drag({100, 50}, {100, 230});
  expectCentered(2);
  // Item 3's centre is 102 below the middle, so the tap hits it and the list glides to it.
  host.tap({100, 100});
  host.stepSeconds(1);
  expectCentered(3);
  // Goes far beyond the end, and the list still rests with its last item in the middle.
  drag({100, 10}, {100, 630}, true);
  expectCentered(7);
}

}  // namespace
}  // namespace Engine
