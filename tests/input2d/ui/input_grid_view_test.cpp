// The grid view: current cell, Tab stops, the veto, code writes, the
// highlight of an inserted row, and typing into a clicked cell.
#include "grids/ui/input_grid_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>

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


// A left click (or double click) at the middle of a cell, delivered as the
// window system does: to the widget under the pointer, which is the open
// editor where it covers the cell.
void ClickCell(InputGridView& view, int col, int row, bool twice = false) {
  const QPoint at = view.visualRect(view.model()->index(row, col)).center() + QPoint(-3, 0);
  // A press goes to the widget under the pointer, its release to the same one.
  const auto pressAndRelease = [&](QEvent::Type press) {
    QWidget* target = view.viewport()->childAt(at);
    if (target == nullptr) target = view.viewport();
    const QPoint local = target->mapFrom(view.viewport(), at);
    const QPointF global = target->mapToGlobal(QPointF(local));
    QMouseEvent down(press, QPointF(local), global, Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(local), global, Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
  };
  pressAndRelease(QEvent::MouseButtonPress);
  if (twice) pressAndRelease(QEvent::MouseButtonDblClick);
}

// What the user types goes where the keyboard focus is.
void TypeHere(const QString& text) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  Type(focus, text);
}

struct ActiveFixture : Fixture {
  ActiveFixture() {
    for (int r = 1; r < 4; ++r) grid.SetCell(2, r, "0.00000E+00");
    QApplication::setActiveWindow(&view);
    view.setFocus();
  }
};

TEST(InputGridView, TypingAfterAClickReplacesTheCellAsInASpreadsheet) {
  ActiveFixture f;
  f.view.SetCurrentCell(1, 1);
  // Another cell: its editor opens with the whole text selected.
  ClickCell(f.view, 2, 2);
  ASSERT_EQ(f.view.currentColumn(), 2);
  TypeHere("5.38e-3");
  EXPECT_EQ(f.grid.Cell(2, 2), "5.38e-3");
  // The current cell again, a click into its open editor mid-text.
  f.view.SetCurrentCell(2, 3);
  ClickCell(f.view, 2, 3);
  TypeHere("7");
  EXPECT_EQ(f.grid.Cell(2, 3), "7");
  // Once the text is being changed, a click places the cursor.
  ClickCell(f.view, 2, 3);
  TypeHere("5");
  EXPECT_EQ(f.grid.Cell(2, 3), "75");
}

TEST(InputGridView, TheFirstCharacterTypedIntoTheGridIsKept) {
  ActiveFixture f;
  f.view.SetCurrentCell(2, 1);
  ASSERT_NE(f.view.Editor(), nullptr);
  // The focus on the view itself, the editor open: nothing may go to a keyboard search.
  f.view.setFocus();
  Type(&f.view, "52.5");
  EXPECT_EQ(f.grid.Cell(2, 1), "52.5");
}

TEST(InputGridView, ADoubleClickOrF2ChangesTheTextInPlace) {
  ActiveFixture f;
  f.view.SetCurrentCell(1, 2);
  ClickCell(f.view, 2, 2, true);
  TypeHere("1");
  const std::string once = f.grid.Cell(2, 2);
  EXPECT_EQ(once.size(), std::string("0.00000E+00").size() + 1);
  EXPECT_NE(once, "1");
  f.view.SetCurrentCell(2, 3);
  Press(f.view.Editor(), Qt::Key_F2);
  TypeHere("1");
  EXPECT_EQ(f.grid.Cell(2, 3), "0.00000E+001");
}

}  // namespace
}  // namespace quorv::input2d_test::input_grid_view_test
