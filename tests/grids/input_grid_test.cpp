// The undo history, the filters and the drag buffer of the input grid,
// driven as the view drives it: editor openings and typed texts.
#include "grids/input_grid.h"

#include <gtest/gtest.h>

#include "model/range_lists.h"

namespace quorv::input_grid_test {
namespace {

// A node-like grid: number column, two real columns, one header row.
InputGrid Grid3(int rows = 4) {
  InputGrid g(3, rows, 1, 1);
  g.SetColumnFilter(1, RealNumberChars);
  g.SetColumnFilter(2, RealNumberChars);
  for (int r = 1; r < rows; ++r) {
    g.SetCell(0, r, std::to_string(r));
    g.SetCell(1, r, "1.000");
    g.SetCell(2, r, "2.000");
  }
  return g;
}

// Opens the editor on a cell and types the texts one after the other.
void Type(InputGrid& g, int col, int row, std::initializer_list<const char*> texts) {
  g.EditorOpened(col, row);
  for (const char* t : texts) g.EditorTextEdited(col, row, t);
}

TEST(InputGridUndo, FirstOpeningAndEmptyCellsRecordNothing) {
  InputGrid g = Grid3();
  Type(g, 1, 1, {"1.0005"});  // the first opening after the window opened
  EXPECT_EQ(g.Undo().Top(), 0);
  EXPECT_TRUE(g.Undo().EditorSeen());
  g.SetCell(2, 2, "");
  Type(g, 2, 2, {"7"});  // empty cell
  EXPECT_EQ(g.Undo().Top(), 0);
  Type(g, 1, 2, {"3"});
  EXPECT_EQ(g.Undo().Top(), 1);
  EXPECT_EQ(g.Undo().Entries()[0], (TUndoRedoStringGrid{1, 2, "1.000", "3", true}));
}

TEST(InputGridUndo, UndoAndRedoWalkTheHistory) {
  InputGrid g = Grid3();
  g.EditorOpened(1, 1);  // seen
  Type(g, 1, 1, {"4", "4.5"});
  Type(g, 2, 3, {"9"});
  ASSERT_EQ(g.Undo().Top(), 2);
  EXPECT_TRUE(g.Undo().Undo(g));
  EXPECT_EQ(g.Cell(2, 3), "2.000");
  EXPECT_TRUE(g.Undo().Undo(g));
  EXPECT_EQ(g.Cell(1, 1), "1.000");
  EXPECT_FALSE(g.Undo().CanUndo());
  EXPECT_FALSE(g.Undo().Undo(g));  // top 0: nothing restored
  EXPECT_EQ(g.Undo().Top(), 0);
  EXPECT_TRUE(g.Undo().Redo(g));
  EXPECT_EQ(g.Cell(1, 1), "4.5");
  EXPECT_TRUE(g.Undo().Redo(g));
  EXPECT_EQ(g.Cell(2, 3), "9");
  EXPECT_FALSE(g.Undo().CanRedo());
  EXPECT_FALSE(g.Undo().Redo(g));  // at the top: nothing changes
  EXPECT_EQ(g.Undo().Top(), 2);
}

TEST(InputGridUndo, ANewEntryCutsTheUndoneEntries) {
  InputGrid g = Grid3();
  g.EditorOpened(1, 1);
  Type(g, 1, 1, {"4"});
  Type(g, 1, 2, {"5"});
  g.Undo().Undo(g);
  g.Undo().Undo(g);
  Type(g, 2, 1, {"6"});
  EXPECT_EQ(g.Undo().Top(), 1);
  EXPECT_EQ(g.Undo().Size(), 1);
  EXPECT_FALSE(g.Undo().CanRedo());
  EXPECT_FALSE(g.Undo().Redo(g));
  EXPECT_EQ(g.Cell(1, 2), "1.000");
}

TEST(InputGridUndo, TextTypedIntoAnUnrecordedCellStaysWithThatCell) {
  InputGrid g = Grid3();
  g.EditorOpened(1, 1);
  Type(g, 1, 2, {"8"});  // cell B: recorded, text after "8"
  g.SetCell(1, 3, "");
  Type(g, 1, 3, {"5"});  // cell A, empty: not recorded
  g.Undo().Undo(g);
  EXPECT_EQ(g.Cell(1, 2), "1.000");
  g.Undo().Redo(g);
  EXPECT_EQ(g.Cell(1, 2), "8");  // its own text after, not "5"
  EXPECT_EQ(g.Cell(1, 3), "5");
}

TEST(InputGridUndo, WritesOfUndoAndReopeningsRecordNothing) {
  InputGrid g = Grid3();
  // A window that reopens the editor whenever a cell is written by Undo.
  g.onCellsChanged = [&g](int col, int row) {
    if (col >= 0) g.EditorOpened(col, row);
  };
  g.EditorOpened(1, 1);
  Type(g, 1, 1, {"4"});
  g.Undo().Undo(g);
  EXPECT_EQ(g.Undo().Top(), 0);
  EXPECT_EQ(g.Undo().Size(), 1);
  EXPECT_TRUE(g.Undo().CanRedo());
}

TEST(InputGridUndo, VariantWithoutEditorSeenFlagRecordsTheFirstOpening) {
  InputGrid g = Grid3();
  g.SetUndoHistory(UndoHistory(false));
  Type(g, 1, 1, {"4"});
  EXPECT_EQ(g.Undo().Top(), 1);
}

TEST(InputGrid, FiltersTypedTextAndRaisesSetEditTextOnlyForTheUser) {
  InputGrid g = Grid3();
  int events = 0;
  std::string seen;
  g.onSetEditText = [&](int, int, const std::string& t) {
    ++events;
    seen = t;
  };
  EXPECT_EQ(g.EditorTextEdited(1, 1, "1a.5x"), "1.5");
  EXPECT_EQ(g.Cell(1, 1), "1.5");
  EXPECT_EQ(seen, "1.5");
  g.SetCell(1, 2, "77");  // code
  EXPECT_EQ(events, 1);
  g.SetColumnFilter(2, DigitChars);
  EXPECT_EQ(g.EditorTextEdited(2, 1, "-1.2e3"), "123");
}

TEST(InputGrid, RowCountChangesKeepTheRemainingTexts) {
  InputGrid g = Grid3(5);
  g.SetRowCount(3);
  g.SetRowCount(6);
  EXPECT_EQ(g.Cell(1, 2), "1.000");
  EXPECT_EQ(g.Cell(1, 4), "");
  EXPECT_EQ(g.RowCount(), 6);
}

TEST(InputGridDrag, ValuesAndTextsVariants) {
  InputGrid g = Grid3();
  g.SetCell(1, 1, " 2.5");
  g.SetCell(2, 1, "abc");
  g.Drag().Arm(g, 1);
  EXPECT_TRUE(g.Drag().Locked());
  g.Drag().DropOn(g, 3, 10, 3);
  EXPECT_EQ(g.Cell(1, 3), "     2.500");
  EXPECT_EQ(g.Cell(2, 3), "     0.000");
  EXPECT_FALSE(g.Drag().Locked());
  EXPECT_EQ(g.Undo().Top(), 0);

  g.SetDragKind(RowDragBuffer::Kind::Texts);
  g.Drag().Arm(g, 1);
  g.Drag().DropOn(g, 2, 10, 3);
  EXPECT_EQ(g.Cell(1, 2), " 2.5");
  EXPECT_EQ(g.Cell(2, 2), "abc");
}

}  // namespace
}  // namespace quorv::input_grid_test
