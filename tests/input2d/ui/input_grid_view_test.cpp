// The grid view: current cell, Tab stops, the veto, code writes and the
// highlight of an inserted row.
#include "grids/ui/input_grid_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>

#include "input_window_test_support.h"
#include "model/range_lists.h"

namespace quorv::input2d_test::input_grid_view_test {
namespace {

struct Fixture {
  Fixture() : grid(4, 4, 1, 1), view(grid) {
    for (int c = 1; c < 4; ++c) grid.SetColumnFilter(c, RealNumberChars);
    for (int r = 1; r < 4; ++r)
      for (int c = 0; c < 4; ++c) grid.SetCell(c, r, std::to_string(10 * r + c));
    view.resize(400, 200);
    view.show();
  }
  InputGrid grid;
  InputGridView view;
};

TEST(InputGridView, TabSkipsColumnsWithoutATabStop) {
  Fixture f;
  f.grid.SetTabStop(2, false);
  f.view.SetCurrentCell(1, 1);
  Press(&f.view, Qt::Key_Tab);
  EXPECT_EQ(f.view.currentColumn(), 3);
  Press(&f.view, Qt::Key_Tab);
  EXPECT_EQ(f.view.currentColumn(), 1);
  EXPECT_EQ(f.view.currentRow(), 2);
}

TEST(InputGridView, VetoedAndFixedCellsDoNotBecomeCurrent) {
  Fixture f;
  f.view.SetCurrentCell(1, 1);
  f.grid.onSelectCell = [](int col, int) { return col != 3; };
  f.view.SetCurrentCell(3, 2);
  EXPECT_EQ(f.view.currentColumn(), 1);
  EXPECT_EQ(f.view.currentRow(), 1);
  f.view.SetCurrentCell(0, 2);  // the number column
  EXPECT_EQ(f.view.currentColumn(), 1);
}

TEST(InputGridView, CodeWritesReachTheViewAndNeverSetEditText) {
  Fixture f;
  int edits = 0;
  f.grid.onSetEditText = [&](int, int, const std::string&) { ++edits; };
  f.view.SetCurrentCell(2, 2);
  f.grid.SetCell(2, 2, "99");
  EXPECT_EQ(f.view.item(2, 2)->text(), "99");
  ASSERT_NE(f.view.Editor(), nullptr);
  EXPECT_EQ(f.view.Editor()->text(), "99");
  EXPECT_EQ(edits, 0);
  const int top = f.grid.Undo().Top();
  f.grid.SetRowCount(6);
  EXPECT_EQ(f.view.rowCount(), 6);
  EXPECT_EQ(f.view.item(3, 3)->text(), "33");
  EXPECT_EQ(f.grid.Undo().Top(), top);
}

TEST(InputGridView, TheInsertedRowIsDrawnSilverOnce) {
  Fixture f;
  f.view.highlightRow = 2;
  const QRect cell = f.view.visualRect(f.view.model()->index(2, 0));
  QImage first = f.view.viewport()->grab().toImage();
  EXPECT_EQ(first.pixelColor(cell.right() - 2, cell.bottom() - 2), QColor(192, 192, 192));
  EXPECT_EQ(f.view.highlightRow, 0);
  QImage again = f.view.viewport()->grab().toImage();
  EXPECT_NE(again.pixelColor(cell.right() - 2, cell.bottom() - 2), QColor(192, 192, 192));
}

}  // namespace
}  // namespace quorv::input2d_test::input_grid_view_test
