// The column rule of every input grid: a column is at least as wide as the
// window made it and as its headings and values, and a view wider than its
// columns gives the room to its value columns, so that the grid widens with
// its window and narrows again with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QVBoxLayout>
#include <QWidget>

#include "grids/input_grid.h"
#include "grids/ui/input_grid_view.h"

namespace quorv::grid_columns_test {
namespace {

int Sum(const QTableWidget& view) {
  int total = 0;
  for (int c = 0; c < view.columnCount(); ++c) total += view.columnWidth(c);
  return total;
}

int TextWidth(const QTableWidget& view, int col, int row) {
  return QFontMetrics(view.font()).horizontalAdvance(view.item(row, col)->text());
}

// A grid of two header rows whose headings and values are wider than the
// widths the window gives them, in a window of its own.
struct Fixture {
  Fixture() : grid(4, 5, 1, 2) {
    grid.SetCell(0, 1, " Beam no. ");
    grid.SetCell(1, 0, "Description");
    grid.SetCell(2, 0, "Elastic modulus");
    grid.SetCell(2, 1, "ABOVE (We) [m3]");
    grid.SetCell(3, 0, "Width");
    for (int r = 2; r < 5; ++r) {
      grid.SetCell(0, r, std::to_string(r - 1));
      grid.SetCell(2, r, " 1.2345E-03");
      grid.SetCell(3, r, "  1.000");
    }
    view = new InputGridView(grid, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(view);
    for (int c = 0; c < 4; ++c) view->setColumnWidth(c, 30);
    view->setColumnWidth(3, 90);
  }
  InputGrid grid;
  QWidget window;
  InputGridView* view = nullptr;
};

TEST(GridColumns, EveryHeadingAndValueIsWholeAndAWiderWindowGivesItsRoomToTheValues) {
  Fixture f;
  InputGridView& view = *f.view;
  // Not on screen: each column as its texts need, a wide one as the window made it.
  for (const auto& [col, row] : {std::pair{0, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}})
    EXPECT_GE(view.columnWidth(col), TextWidth(view, col, row) + 6) << col << "," << row;
  EXPECT_EQ(view.columnWidth(3), 90);
  const int natural = Sum(view);
  EXPECT_EQ(view.NaturalColumnWidth(3), 90);

  // On screen and wider: the value columns share the room, filling the view.
  f.window.resize(natural + 400, 300);
  f.window.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(Sum(view), view.viewport()->width());
  EXPECT_EQ(view.columnWidth(0), view.NaturalColumnWidth(0));  // the number column keeps its width
  EXPECT_GT(view.columnWidth(3), 90);
  EXPECT_EQ(view.NaturalColumnWidth(3), 90);

  // Narrower again: back to the natural widths, which scroll rather than cut.
  f.window.resize(200, 300);
  QCoreApplication::processEvents();
  EXPECT_EQ(Sum(view), natural);

  // A hidden column stays hidden; shown again it is whole.
  view.setColumnHidden(2, true);
  f.window.resize(natural + 400, 300);
  QCoreApplication::processEvents();
  EXPECT_EQ(view.columnWidth(2), 0);
  EXPECT_EQ(Sum(view), view.viewport()->width());
  view.setColumnHidden(2, false);
  f.window.resize(200, 300);
  QCoreApplication::processEvents();
  EXPECT_GE(view.columnWidth(2), TextWidth(view, 2, 1) + 6);

  // A heading written later that needs more room gets it.
  f.grid.SetCell(1, 1, "(NON compulsory input)");
  EXPECT_GE(view.columnWidth(1), TextWidth(view, 1, 1) + 6);
}

}  // namespace
}  // namespace quorv::grid_columns_test
