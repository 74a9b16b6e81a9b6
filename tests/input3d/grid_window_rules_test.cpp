// The child-window rule of the 3D grid windows and the tools they share.
#include "grids/grid_window_rules.h"

#include <gtest/gtest.h>

#include "grids/grid_tools.h"
#include "grids/input_grid.h"
#include "model/program_state.h"

namespace quorv::grid_window_rules_test {
namespace {

// Runs the closing rule as a plain function over a table of cases, then drives small InputGrid
// objects through the column copy, the key columns and the undo history. Cells are addressed by
// column, then row. An edit takes two calls in order, EditorOpened and then EditorTextEdited for
// the same cell, while SetCell changes the text without recording anything. The grid holds the
// history that the tests read back through Undo(), and the last test swaps whole histories in and
// out of one grid.
TEST(ChildWindowRule3D, ClosesOthersOnlyAboveTheWindowsLimit) {
  const GridWindowOptions3D supports = GridWindowOptions(GridWindowKind3D::Supports);
  const GridWindowOptions3D nodes = GridWindowOptions(GridWindowKind3D::NodeCoordinates);
  JobDisplayState idle, wizard;
  wizard.SpringBeamWizardOn = true;
  struct Case {
    const char* what;
    // The options and wizard members are references, so the locals they name must outlive the
    // table.
    const GridWindowOptions3D& options;
    int children;  // the new window counted
    bool graphic;
    const JobDisplayState& wizards;
    bool closes;
  };
  const Case cases[] = {
      {"setting off, one other child", supports, 2, false, idle, true},
      {"setting off, alone", supports, 1, false, idle, false},
      {"setting on, with the 3D window only", supports, 2, true, idle, false},
      {"setting on, 3D window and a grid window", supports, 3, true, idle, true},
      {"node window: limit 3 with the setting", nodes, 3, true, idle, false},
      {"node window: a fourth child", nodes, 4, true, idle, true},
      {"node window while a wizard runs", nodes, 4, true, wizard, false},
      {"supports window keeps no others for a wizard", supports, 3, true, wizard, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OtherWindowsMustClose(c.options, c.children, c.graphic, c.wizards), c.closes)
        << c.what;
  // The three windows with limit 3.
  for (GridWindowKind3D w :
       {GridWindowKind3D::NodeCoordinates, GridWindowKind3D::SpringNodes, GridWindowKind3D::NodalLoads})
    EXPECT_EQ(GridWindowOptions(w).childLimitWithGraphic, 3);
  EXPECT_EQ(GridWindowOptions(GridWindowKind3D::HingeCodes).childLimitWithGraphic, 2);
}

TEST(EqualButton, CopiesTheFirstDataRowDownOneColumn) {
  InputGrid grid(3, 5, 1, 2);  // two header rows: data from row 2
  grid.SetCell(1, 2, "  1.500");
  grid.SetCell(1, 3, "x");
  grid.SetCell(2, 3, "keep");
  CopyFirstRowDown(grid, 1);
  // Row 4 was never filled and row 3 held "x", so empty and occupied cells are both overwritten,
  // leading blanks included.
  for (int r = 2; r < 5; ++r) EXPECT_EQ(grid.Cell(1, r), "  1.500");
  EXPECT_EQ(grid.Cell(2, 3), "keep");
  EXPECT_EQ(grid.Cell(1, 1), "");  // header rows untouched
  // The copy goes past the history, so it cannot be taken back with Undo.
  EXPECT_FALSE(grid.Undo().CanUndo());
}

TEST(KeyColumns, RefuseSelectionAndPutTheirTextBack) {
  InputGrid grid(4, 3, 1, 1);
  grid.SetCell(1, 1, "     4");
  KeyColumns keys({1, 2});
  EXPECT_FALSE(keys.Select(grid, 1, 1));
  EXPECT_TRUE(keys.Select(grid, 3, 1));
  EXPECT_TRUE(keys.Select(grid, 1, 0));  // header row: not a key cell
  grid.SetCell(1, 1, "9");
  // The constructor was given no grid, so the text put back here depends on the Select calls
  // having run before SetCell overwrote the cell.
  keys.Restore(grid, 1, 1);
  EXPECT_EQ(grid.Cell(1, 1), "     4");
}

// The history cases of the grid windows, run on a 3D grid in both variants.
class History3D : public ::testing::TestWithParam<bool> {
 protected:
  History3D() : grid(4, 4, 1, 1) {
    grid.SetUndoHistory(UndoHistory(GetParam()));
    for (int r = 1; r < 4; ++r)
      for (int c = 1; c < 4; ++c) {
        grid.SetColumnFilter(c, " +-.0123456789Ee");
        grid.SetCell(c, r, "1");
      }
    // Spending the arming opening here lets the tests count entries alike in both variants: two
    // calls of Edit give Top() 2 either way.
    if (GetParam()) grid.EditorOpened(1, 1);  // the opening that only arms
  }
  void Edit(int col, int row, const char* text) {
    grid.EditorOpened(col, row);
    grid.EditorTextEdited(col, row, text);
  }
  InputGrid grid;
};

TEST_P(History3D, UndoRedoAndTheRedoTail) {
  UndoHistory& h = grid.Undo();
  EXPECT_FALSE(h.Undo(grid));  // empty history
  EXPECT_FALSE(h.CanUndo());
  Edit(1, 2, "5");
  Edit(2, 3, "6");
  EXPECT_EQ(h.Top(), 2);
  h.Undo(grid);
  h.Undo(grid);
  EXPECT_FALSE(h.CanUndo());
  EXPECT_EQ(grid.Cell(1, 2), "1");
  EXPECT_EQ(grid.Cell(2, 3), "1");
  h.Redo(grid);
  h.Redo(grid);
  EXPECT_FALSE(h.CanRedo());
  EXPECT_EQ(grid.Cell(2, 3), "6");
  h.Undo(grid);
  Edit(3, 1, "7");  // a new edit drops what could be redone
  EXPECT_FALSE(h.CanRedo());
  // After two redos and one undo, the entry for "5" is applied and the one for "6" is redoable.
  // The new edit replaces the latter, so the size is 2 and not 3.
  EXPECT_EQ(h.Size(), 2);
  h.Undo(grid);
  h.Redo(grid);
  EXPECT_EQ(grid.Cell(3, 1), "7");
  EXPECT_EQ(grid.Cell(2, 3), "1");
}

TEST_P(History3D, AnUnchangedEditIsWrittenBackAndAnEmptyCellRecordsNothing) {
  UndoHistory& h = grid.Undo();
  grid.EditorOpened(1, 3);
  grid.EditorTextEdited(1, 3, "1");  // typed the same text
  h.Undo(grid);
  // Both recorded texts are "1", so the cell is changed outside the history first. Without this
  // the redo could do nothing and the check would still pass.
  grid.SetCell(1, 3, "other");
  h.Redo(grid);
  EXPECT_EQ(grid.Cell(1, 3), "1");
  grid.SetCell(2, 2, "");
  const int top = h.Top();
  grid.EditorOpened(2, 2);
  EXPECT_EQ(h.Top(), top);
}

// Bool() runs each TEST_P twice, with GetParam() false and then true.
INSTANTIATE_TEST_SUITE_P(BothVariants, History3D, ::testing::Bool());

TEST(History3D, TheFirstOpeningOnlyArmsInTheEditorSeenVariant) {
  InputGrid grid(4, 3, 1, 1);
  grid.SetUndoHistory(UndoHistory(true));
  grid.SetColumnFilter(1, "0123456789");
  grid.SetCell(1, 1, "1");
  grid.SetCell(1, 2, "2");
  grid.EditorOpened(1, 1);  // the grid takes the focus
  // Cell (1, 1) holds "1", so it is the arming and not an empty cell that keeps the count at 0.
  EXPECT_EQ(grid.Undo().Top(), 0);
  grid.EditorOpened(1, 2);
  grid.EditorTextEdited(1, 2, "8");
  EXPECT_EQ(grid.Undo().Top(), 1);
  grid.Undo().Undo(grid);
  EXPECT_EQ(grid.Cell(1, 2), "2");
}

TEST(GridHistorySet, EachCaseKeepsItsOwnHistoryAcrossSwitches) {
  InputGrid grid(3, 3, 1, 1);
  grid.SetColumnFilter(1, "0123456789");
  GridHistorySet set;
  set.SwitchTo(grid, {0, 0});
  grid.SetCell(1, 1, "1");
  grid.EditorOpened(1, 1);
  grid.EditorTextEdited(1, 1, "2");
  grid.EditorOpened(1, 2);  // empty cell: nothing
  set.SwitchTo(grid, {1, 0});
  EXPECT_FALSE(grid.Undo().CanUndo());  // the second case starts empty
  grid.SetCell(1, 2, "5");
  grid.EditorOpened(1, 2);
  grid.EditorTextEdited(1, 2, "6");
  // This cell still has its text from before the switch, since the test does not refill it. An
  // empty cell would record nothing on opening.
  grid.EditorOpened(1, 1);
  grid.EditorTextEdited(1, 1, "7");
  EXPECT_EQ(grid.Undo().Top(), 2);
  set.SwitchTo(grid, {0, 0});
  EXPECT_EQ(grid.Undo().Top(), 1);
  EXPECT_EQ(grid.Undo().Entries()[0].TextAfter, "2");
  set.SwitchTo(grid, {1, 0});
  EXPECT_EQ(grid.Undo().Top(), 2);
  set.Clear(grid);
  EXPECT_FALSE(grid.Undo().CanUndo());
  // Switching again after Clear shows that the stored history of this case, which had two entries,
  // is gone as well as the grid's current one.
  set.SwitchTo(grid, {1, 0});
  EXPECT_FALSE(grid.Undo().CanUndo());
}

}  // namespace
}  // namespace quorv::grid_window_rules_test
