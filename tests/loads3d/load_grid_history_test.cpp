// The cell-edit history of the 3D load grids on a bare grid: recording,
// undo, redo, the button states and the separate histories per case.
#include "loads3d/load_grid_history.h"

#include <gtest/gtest.h>

namespace quorv::load_grid_history_test {
namespace {

class LoadGridHistoryTest : public ::testing::Test {
 protected:
  LoadGridHistoryTest() : grid(4, 5, 1, 2), history([](int col, int row) { return row >= 2 && col >= 1 && col <= 2; }) {
    for (int r = 2; r < 5; ++r)
      for (int c = 1; c < 4; ++c) grid.SetCell(c, r, std::to_string(10 * r + c));
    history.SwitchTo({0, 0});
  }
  // An editor session: opened on (col, row), then each text typed in turn.
  void Edit(int col, int row, std::initializer_list<std::string> typed) {
    history.EditorOpened(col, row, grid.Cell(col, row), false);
    for (const std::string& t : typed) {
      grid.SetCell(col, row, t);
      history.TextChanged(col, row, t, false);
    }
  }
  InputGrid grid;
  LoadGridHistory history;
};

TEST_F(LoadGridHistoryTest, UndoAndRedoWalkTheEditsAndKeepTheButtonsInStep) {
  EXPECT_FALSE(history.UndoEnabled());
  EXPECT_FALSE(history.RedoEnabled());
  // Undo with nothing recorded does nothing.
  EXPECT_FALSE(history.Undo(grid));
  EXPECT_EQ(history.Position(), 0);
  EXPECT_FALSE(history.UndoEnabled());

  Edit(1, 2, {"5", "55"});
  Edit(2, 3, {"7"});
  EXPECT_EQ(history.Position(), 2);
  EXPECT_EQ(history.Top(), 2);
  EXPECT_TRUE(history.UndoEnabled());
  EXPECT_EQ(history.Entries()[0], (TUndoRedoStringGrid{1, 2, "21", "55", true}));

  EXPECT_TRUE(history.Undo(grid));
  EXPECT_EQ(grid.Cell(2, 3), "32");
  EXPECT_TRUE(history.RedoEnabled());
  EXPECT_TRUE(history.Undo(grid));
  EXPECT_EQ(grid.Cell(1, 2), "21");
  EXPECT_FALSE(history.UndoEnabled());
  EXPECT_TRUE(history.Redo(grid));
  EXPECT_EQ(grid.Cell(1, 2), "55");
  EXPECT_TRUE(history.RedoEnabled());
  EXPECT_TRUE(history.Redo(grid));
  EXPECT_EQ(grid.Cell(2, 3), "7");
  EXPECT_FALSE(history.RedoEnabled());
  EXPECT_FALSE(history.Redo(grid));
  EXPECT_EQ(history.Position(), 2);
}

TEST_F(LoadGridHistoryTest, ANewEditAfterUndoCutsTheRedoableEdits) {
  Edit(1, 2, {"5"});
  Edit(1, 3, {"6"});
  history.Undo(grid);
  history.Undo(grid);
  Edit(2, 4, {"9"});
  EXPECT_EQ(history.Position(), 1);
  EXPECT_EQ(history.Top(), 1);
  EXPECT_FALSE(history.Redo(grid));
  EXPECT_EQ(grid.Cell(1, 2), "21");
  EXPECT_EQ(grid.Cell(1, 3), "31");
  EXPECT_FALSE(history.RedoEnabled());
}

TEST_F(LoadGridHistoryTest, AnEmptyCellRecordsNothingAndItsTypingNeverBecomesAnotherCellsRedo) {
  Edit(1, 2, {"5"});
  history.Undo(grid);
  grid.SetCell(2, 2, "");
  Edit(2, 2, {"8"});  // opened empty: no entry, and entry 1 keeps its own text
  EXPECT_EQ(history.Top(), 1);
  EXPECT_TRUE(history.Redo(grid));
  EXPECT_EQ(grid.Cell(1, 2), "5");
  EXPECT_EQ(grid.Cell(2, 2), "8");
}

TEST_F(LoadGridHistoryTest, CellsOutsideTheRecordableSetAndFillsRecordNothing) {
  history.EditorOpened(3, 2, grid.Cell(3, 2), false);  // column 3 is not recordable
  history.EditorOpened(1, 1, grid.Cell(1, 1), false);  // header row
  history.EditorOpened(1, 2, grid.Cell(1, 2), true);   // the window is refilling
  EXPECT_EQ(history.Top(), 0);
  EXPECT_FALSE(history.UndoEnabled());
}

TEST_F(LoadGridHistoryTest, RedoLeavesACellAloneWhenItsTextAfterIsEmpty) {
  Edit(1, 2, {""});
  history.Undo(grid);
  EXPECT_EQ(grid.Cell(1, 2), "21");
  EXPECT_FALSE(history.Redo(grid));
  EXPECT_EQ(grid.Cell(1, 2), "21");
  EXPECT_EQ(history.Position(), 1);
}

TEST_F(LoadGridHistoryTest, EachCaseKeepsItsOwnHistoryAcrossSwitches) {
  Edit(1, 2, {"5"});
  history.Undo(grid);
  history.SwitchTo({1, 0});
  EXPECT_FALSE(history.UndoEnabled());
  EXPECT_FALSE(history.RedoEnabled());
  Edit(2, 4, {"9"});
  history.SwitchTo({0, 0});
  // Case 1 has an entry, undone: Undo shows enabled at Position 0, and
  // pressing it only disables it.
  EXPECT_TRUE(history.UndoEnabled());
  EXPECT_TRUE(history.RedoEnabled());
  EXPECT_FALSE(history.Undo(grid));
  EXPECT_FALSE(history.UndoEnabled());
  EXPECT_TRUE(history.Redo(grid));
  EXPECT_EQ(grid.Cell(1, 2), "5");
  EXPECT_EQ(grid.Cell(2, 4), "9");  // case 2's edit stays where it was typed
  history.SwitchTo({1, 0});
  EXPECT_TRUE(history.UndoEnabled());
  EXPECT_FALSE(history.RedoEnabled());
  history.Undo(grid);
  EXPECT_EQ(grid.Cell(2, 4), "42");
  // Fewer cases drop the histories beyond them.
  history.SizeTo(1);
  history.SwitchTo({1, 0});
  EXPECT_EQ(history.Top(), 0);
}

}  // namespace
}  // namespace quorv::load_grid_history_test
