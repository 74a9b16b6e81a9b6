// The tyings window driven as a user would, and its menu command beside
// the real main window and geometry window.
#include "input2d/ui/tyings_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "../../shell/ui/main_window_fixture.h"
#include "input_window_test_support.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "grids/ui/input_grid_view.h"
#include "input2d/ui/input_windows_2d.h"
#include "input2d/ui/node_coordinates_window.h"

namespace quorv::input2d_test::tyings_window_test {
namespace {

// Tests the tyings window against a recording host, then its menu command in a real main window.
// Records count from 1, so row t of the node grid is job.Tyings[t]. In the matrix grid, columns 0
// to 2 hold T and column 3 holds C, with rows 1 to 3 for their three rows. Matrix cells reach the
// current record while typing, but node numbers wait for ReadTyingGrid or OK. While the window is
// open job.TyingsPresent is false, and closing decides what it becomes.
class TyingsWindowTest : public InputWindowTest<TyingsWindow> {
 protected:
  // `nodes` nodes and the tyings (independent, dependent) with T = I.
  TyingsWindow& Open(int nodes, std::vector<std::array<int, 2>> ties = {}) {
    job.NodeCount = nodes;
    job.TyingCount = static_cast<int>(ties.size());
    // Record 0 is not used and one spare follows the last, hence two more than the count. The
    // window keeps the same rule: 2 tyings give 4 records and 5 give 7.
    job.Tyings.assign(ties.size() + 2, NGekoppeldeKNP{});
    for (std::size_t t = 0; t < ties.size(); ++t) {
      job.Tyings[t + 1].IndependentNode = ties[t][0];
      job.Tyings[t + 1].DependentNode = ties[t][1];
      for (std::size_t i = 0; i < 3; ++i) job.Tyings[t + 1].T[i][i] = 1.0;
    }
    // Both flags are set only when there are tyings, so a test can see the window clear
    // TyingsPresent on opening and restore it on closing.
    job.TyingsPresent = job.TyingsEntered = !ties.empty();
    window = new TyingsWindow(job, state, ui, host);
    tyingsWindow = window;
    window->show();
    return *window;
  }
  // Types into a cell of the node grid (or the matrix grid) as a user does.
  void TypeInto(InputGridView* grid, int col, int row, const QString& text) {
    // The cell must be current before it has an editor. Selecting all makes the typed text replace
    // the old one. A missing editor fails the test, but ASSERT_NE leaves only this helper and the
    // test itself goes on.
    grid->SetCurrentCell(col, row);
    QLineEdit* editor = grid->Editor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Type(editor, text);
  }
};

TEST_F(TyingsWindowTest, OpeningShowsTheFirstTyingAndHidesTheFlag) {
  TyingsWindow& w = Open(6, {{2, 3}, {4, 5}});
  // Open set this flag to true; the window takes it away for as long as it is open.
  EXPECT_FALSE(job.TyingsPresent);
  EXPECT_FALSE(host.items.ItemEnabled("Gekoppeldeknopen1"));
  EXPECT_EQ(w.Count()->Edit()->text(), "  2");
  EXPECT_FALSE(w.Count()->Timer()->isActive()) << "no blinking arrows here";
  EXPECT_EQ(w.Edit3()->text(), "  6");
  // The shown grid opens its editor on row 1, whose texts the boxes take.
  EXPECT_EQ(w.Edit1()->text(), "    2");
  EXPECT_EQ(w.Edit2()->text(), "    3");
  EXPECT_EQ(w.CurrentTying(), 1);
  // One header row plus two tyings. Column 1 of row 2 below is the dependent node of the second
  // tying.
  EXPECT_EQ(w.NodeGrid().RowCount(), 3);
  EXPECT_EQ(w.NodeGrid().Cell(0, 0), Text(1177));
  EXPECT_EQ(w.NodeGrid().Cell(1, 2), "    5");
  EXPECT_EQ(w.MatrixGrid().Cell(0, 1), "    1.000");
  EXPECT_EQ(w.MatrixGrid().Cell(1, 1), "    0.000");
  EXPECT_EQ(w.MatrixGrid().Cell(3, 0), "C vector");
}

TEST_F(TyingsWindowTest, CountZeroAndOkLeavesNoTyings) {
  TyingsWindow& w = Open(4);
  // Without tyings the grid still keeps one empty row under its header, and the matrix shows
  // zeros, not a unit matrix.
  EXPECT_EQ(w.NodeGrid().RowCount(), 2);
  for (int c = 0; c < 4; ++c)
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(w.MatrixGrid().Cell(c, r), "    0.000");
  w.AcceptTyings();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(job.TyingsPresent);
  // With a count of 0, OK is accepted and leaves both flags false, but the item is still checked
  // and enabled again.
  EXPECT_FALSE(job.TyingsEntered);
  EXPECT_TRUE(host.items.ItemEnabled("Invloedslijnen1"));
  EXPECT_TRUE(host.items.ItemChecked("Gekoppeldeknopen1"));
  EXPECT_TRUE(host.items.ItemEnabled("Gekoppeldeknopen1"));
}

TEST_F(TyingsWindowTest, RowTestsOnLeavingTheGridAndOnOk) {
  // Sounds are switched on so that a missing beep comes from the window and not from the setting.
  AppSettings().SoundOnWarnings = true;
  struct Case {
    const char* name;
    QString independent, dependent;
    std::vector<int> onLeaving, onOk;  // text numbers
    int beepsOnOk;
  };
  // Leaving the grid and OK report the same text numbers but differ in sound: leaving is silent in
  // each case, while OK beeps for 1184 and 1186 and not for 1182.
  const Case cases[] = {
      {"both 0: only equal nodes", "0", "0", {1182}, {1182}, 0},
      {"independent beyond the nodes", "5", "2", {1184}, {1184}, 1},
      {"dependent 0", "2", "0", {1186}, {1186}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TyingsWindow& w = Open(4, {{1, 2}});
    TypeInto(w.StringGrid1(), 0, 1, c.independent);
    TypeInto(w.StringGrid1(), 1, 1, c.dependent);
    // Filling in the cells may itself report something. Clearing here leaves only what
    // ReadTyingGrid says.
    ui.events.clear();
    ui.beeps = 0;
    w.ReadTyingGrid();
    EXPECT_EQ(ui.TextNumbers(), c.onLeaving);
    EXPECT_EQ(ui.beeps, 0);
    ui.events.clear();
    w.AcceptTyings();
    EXPECT_EQ(ui.TextNumbers(), c.onOk);
    EXPECT_EQ(ui.beeps, c.beepsOnOk);
    EXPECT_FALSE(window.isNull()) << "a failing row keeps the window open";
    // A refused OK leaves the window open, so it is deleted before the next case opens another and
    // overwrites the pointer.
    delete window.data();
    Settle();
  }
  // The texts: the row number in 3 places between head and tail; a
  // dependent node 0 ends in 1188 on leaving and in 1185 on OK.
  TyingsWindow& w = Open(4, {{1, 2}});
  TypeInto(w.StringGrid1(), 1, 1, "0");
  ui.events.clear();
  w.ReadTyingGrid();
  w.AcceptTyings();
  ASSERT_EQ(ui.events.size(), 2u);
  EXPECT_EQ(ui.events[0].text, Text(1186) + "  1" + Text(1188));
  EXPECT_EQ(ui.events[1].text, Text(1186) + "  1" + Text(1185));
  TypeInto(w.StringGrid1(), 0, 1, "5");
  TypeInto(w.StringGrid1(), 1, 1, "2");
  ui.events.clear();
  w.AcceptTyings();
  ASSERT_EQ(ui.events.size(), 1u);
  // An independent node that is out of range has its own tail, 1187.
  EXPECT_EQ(ui.events[0].text, Text(1184) + "  1" + Text(1187));
}

TEST_F(TyingsWindowTest, TheMatrixGoesLiveIntoTheCurrentTying) {
  TyingsWindow& w = Open(6, {{2, 3}, {4, 5}});
  // Before any node cell was edited the current tying is the first.
  TypeInto(w.StringGrid2(), 2, 1, "-1.5");
  // Grid column 2, row 1 is T[0][2]: the row loses one for the header and the column is used as it
  // is.
  EXPECT_EQ(job.Tyings[1].T[0][2], -1.5);
  TypeInto(w.StringGrid2(), 3, 2, "0.01");
  // Column 3 is the C vector, so row 2 lands in C[1][0].
  EXPECT_EQ(job.Tyings[1].C[1][0], 0.01);
  // Choosing row 2 shows its matrix; typing there changes record 2.
  w.StringGrid1()->SetCurrentCell(0, 2);
  EXPECT_EQ(w.CurrentTying(), 2);
  EXPECT_EQ(w.Edit1()->text(), "    4");
  EXPECT_EQ(w.MatrixGrid().Cell(2, 1), "    0.000");
  TypeInto(w.StringGrid2(), 0, 3, "x2");
  EXPECT_EQ(job.Tyings[2].T[2][0], 2.0);
  // The same element of record 1 is unchanged, which shows that typing follows the chosen row.
  EXPECT_EQ(job.Tyings[1].T[2][0], 0.0);
  // A cell that does not convert reads 0, never inf or nan.
  TypeInto(w.StringGrid2(), 1, 2, "1e999");
  EXPECT_EQ(job.Tyings[2].T[1][1], 0.0);
  // Node numbers reach the model only on leaving the grid.
  TypeInto(w.StringGrid1(), 1, 2, "6");
  EXPECT_EQ(job.Tyings[2].DependentNode, 5);
  w.ReadTyingGrid();
  EXPECT_EQ(job.Tyings[2].DependentNode, 6);
}

TEST_F(TyingsWindowTest, CountBoxAndSpinButtons) {
  TyingsWindow& w = Open(6, {{2, 3}});
  w.RemoveLastTying();
  // At 0 the array still has its two minimum records, so record 1 survives and its node 2 is back
  // once tyings are added again.
  EXPECT_EQ(job.TyingCount, 0);
  w.RemoveLastTying();  // at 0: nothing
  EXPECT_EQ(job.TyingCount, 0);
  EXPECT_EQ(w.Count()->Edit()->text(), "  0");
  w.AddTying();
  w.AddTying();
  EXPECT_EQ(job.TyingCount, 2);
  EXPECT_EQ(w.NodeGrid().RowCount(), 3);
  EXPECT_EQ(job.Tyings.size(), 4u);
  EXPECT_EQ(w.NodeGrid().Cell(0, 1), "    2");  // record 1 kept
  // The box's exit sizes the records but leaves the grid.
  w.Count()->Edit()->setText("5");
  w.ApplyTyingCount();
  EXPECT_EQ(job.TyingCount, 5);
  EXPECT_EQ(job.Tyings.size(), 7u);
  EXPECT_EQ(w.NodeGrid().RowCount(), 3);
  // Lowered to 0 with the grid not rebuilt: its row 2 lies beyond the
  // records and neither shows nor takes a matrix.
  w.Count()->Edit()->setText("0");
  w.ApplyTyingCount();
  // Checked with ASSERT because Tyings[1] is read below.
  ASSERT_EQ(job.Tyings.size(), 2u);
  w.StringGrid1()->SetCurrentCell(0, 2);
  EXPECT_EQ(w.CurrentTying(), 2);
  EXPECT_EQ(w.MatrixGrid().Cell(0, 1), "    1.000");
  TypeInto(w.StringGrid2(), 0, 1, "7");
  // The 7 typed on a row without a record must neither fall into record 1 nor make the array grow.
  EXPECT_EQ(job.Tyings[1].T[0][0], 1.0);
  EXPECT_EQ(job.Tyings.size(), 2u);
}

TEST_F(TyingsWindowTest, CancelRestoresAndTheCloseBoxGivesTheFlagBack) {
  TyingsWindow& w = Open(6, {{2, 3}});
  w.AddTying();
  TypeInto(w.StringGrid1(), 0, 1, "4");
  w.ReadTyingGrid();
  TypeInto(w.StringGrid2(), 3, 1, "0.5");
  // The added row has no nodes yet, so reading the grid may have reported it. Only the question
  // asked by Cancel should be counted.
  ui.events.clear();
  ui.answers = {Answer::Yes};
  w.CancelChanges();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4230});
  EXPECT_EQ(job.TyingCount, 1);
  EXPECT_EQ(job.Tyings[1].IndependentNode, 2);
  // The matrix value had already gone into the record, so Cancel has to put back the contents of
  // the records as well as their number.
  EXPECT_EQ(job.Tyings[1].C[0][0], 0.0);
  EXPECT_TRUE(job.TyingsPresent);

  Open(6, {{2, 3}});
  EXPECT_FALSE(job.TyingsPresent);
  ui.events.clear();
  ui.answers = {Answer::Yes};
  window->close();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4430});
  EXPECT_TRUE(job.TyingsPresent);
}

TEST_F(TyingsWindowTest, SelectingANodeMarksItInTheGeometryWindow) {
  host.geometryOpen = true;
  TyingsWindow& w = Open(6, {{2, 3}});
  w.StringGrid1()->SetCurrentCell(1, 1);
  ASSERT_FALSE(host.markedNodes.empty());
  // Column 1 holds the dependent node, so 3 is marked and not the independent node 2.
  EXPECT_EQ(host.markedNodes.back(), 3);
}

// Leading blanks and a sign are accepted and reading stops at the first other character, so "7 8"
// gives 7 and "x5" gives 0. Too large a number is held at the largest 32-bit value.
TEST(TyingCellNode, LeadingDigitsOnly) {
  for (const auto& [text, node] : std::vector<std::pair<std::string, int>>{
           {"   12", 12}, {"", 0}, {" -3", -3}, {"x5", 0}, {"7 8", 7}, {"99999999999", 2147483647}})
    EXPECT_EQ(TyingCellNode(text), node) << text;
}

class TyingsMenuTest : public shell_test::MainWindowFixture {
 protected:
  MainWindow& StartWithWindows() {
    MainWindow& w = Start();
    InstallGeometryWindow2D(w, job, state, ui, InstallInputWindows2D(w, job, state, ui));
    InstallTyingsWindow(w, job, state, ui);
    return w;
  }
};

TEST_F(TyingsMenuTest, TwoNodesFirst) {
  // The job has no nodes from the test, so the command turns to the node coordinates window first.
  StartWithWindows();
  window->SetItemEnabled("Gekoppeldeknopen1", true);
  Trigger("Gekoppeldeknopen1");
  Settle();
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4382, 4383}));
  EXPECT_FALSE(nodeCoordinates2D.isNull());
  EXPECT_TRUE(tyingsWindow.isNull());
}

TEST_F(TyingsMenuTest, OpensBesideTheGeometryWindowAndReplacesAnOpenOne) {
  StartWithWindows();
  job = shell_test::Cantilever2D();
  AppSettings().NumericPlusGraphic = true;
  state.JobSaved = true;
  window->SetItemEnabled("Gekoppeldeknopen1", true);
  Trigger("Gekoppeldeknopen1");
  Settle();
  ASSERT_FALSE(tyingsWindow.isNull());
  ASSERT_FALSE(geometry2D.isNull());
  ASSERT_NE(geometry2D->Part("DocPanel1"), nullptr);
  EXPECT_EQ(geometry2D->Part("DocPanel1")->width(), 135);
  EXPECT_FALSE(state.JobSaved);
  // A second command closes the open window first.
  const QPointer<TyingsWindow> first = tyingsWindow;
  // The open window has disabled its own menu item, so it is enabled again here for the second
  // trigger.
  window->SetItemEnabled("Gekoppeldeknopen1", true);
  Trigger("Gekoppeldeknopen1");
  Settle();
  ASSERT_FALSE(tyingsWindow.isNull());
  // A QPointer becomes null when its object is destroyed, so this proves that the first window was
  // deleted and not used again.
  EXPECT_TRUE(first.isNull());
}

}  // namespace
}  // namespace quorv::input2d_test::tyings_window_test
