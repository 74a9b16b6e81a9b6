// The 3D supports window and the two 3D menu commands, driven offscreen.
#include "input3d/ui/supports_window_3d.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <numbers>

#include "input3d_test_support.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "input2d/ui/input_windows_2d.h"
#include "input2d/ui/node_coordinates_window.h"
#include "input3d/ui/input_windows_3d.h"
#include "input3d/ui/node_coordinates_window_3d.h"
#include "jobfile/spreadsheet_link.h"
#include "model/localized_texts.h"

namespace quorv::input3d_test::supports_window_3d_test {
namespace {

class SupportsWindowTest : public input2d_test::InputWindowTest<SupportsWindow3D> {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    AppSettings().NumericPlusGraphic = false;
    AppSettings().SoundOnWarnings = false;
  }
  // The job is moved into the fixture first, because the window works on that object and the tests
  // read their results from it. The returned reference dies with the window, so after OK or Cancel
  // check window.isNull() instead.
  SupportsWindow3D& Open(Job j) {
    job = std::move(j);
    window = new SupportsWindow3D(job, state, ui, host);
    supports3D = window;
    host.PlaceChildWindow(window);
    window->FormCreate();
    return *window;
  }
  // The cell is made current before its editor is fetched, and selecting all makes the new text
  // replace the old. A failed assertion here leaves only this helper; the calling test runs on.
  void TypeInto(int col, int row, const QString& text) {
    window->StringGrid1()->SetCurrentCell(col, row);
    QLineEdit* editor = window->StringGrid1()->Editor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Type(editor, text);
  }
  // NodeSupports is indexed by node number, so slot 1 is node 1, held in all six components. Nodes
  // 2 to 4 stay free.
  static Job FourNodes() {
    Job j = Frame3D({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    j.NodeSupports[1] = {0, 0, 0, 0, 0, 0};
    return j;
  }
  ScopedView3D view;
};

TEST_F(SupportsWindowTest, FreeCellsShowTheLetterInRedAndReadBackFree) {
  view.link.open = true;
  SupportsWindow3D& w = Open(FourNodes());
  EXPECT_EQ(w.windowTitle(), TextQ(1861));
  EXPECT_EQ(w.toolTip(), TextQ(1861));
  EXPECT_FALSE(host.items.ItemEnabled("Opgelegdeverplaatsingen1"));
  // Two heading rows plus four nodes: node n stands in row n + 1, and component c in column c + 1.
  EXPECT_EQ(w.Grid().RowCount(), 6);
  EXPECT_EQ(w.Grid().Cell(2, 3), "    F");
  EXPECT_TRUE(w.DrawnRed(2, 3));
  EXPECT_EQ(w.Grid().Cell(2, 2), " 0.00000");
  EXPECT_FALSE(w.DrawnRed(2, 2));
  // "f" is the free mark; a rotation of 90 degrees is stored in radians.
  view.link.calls.clear();
  TypeInto(1, 2, "f");
  EXPECT_EQ(job.NodeSupports[1][0], FreeMarker);
  EXPECT_TRUE(w.DrawnRed(1, 2));
  EXPECT_EQ(view.link.Count("Repaint"), 1);
  TypeInto(6, 4, "90");
  EXPECT_DOUBLE_EQ(job.NodeSupports[3][5], std::numbers::pi / 2);
  // The refresh rewrites the cell from the stored radians, so this checks the way back to degrees
  // too.
  w.RefreshGrid();
  EXPECT_EQ(w.Grid().Cell(6, 4), "90.00000");
  // Letters that are no code never appear.
  TypeInto(2, 5, "0x");
  // The x is dropped and the 0 stays, which turns this component of node 4 from free into a
  // prescribed zero.
  EXPECT_EQ(w.Grid().Cell(2, 5), "0");
  EXPECT_EQ(job.NodeSupports[4][1], 0.0);
  w.StringGrid1()->SetCurrentCell(3, 5);
  EXPECT_EQ(view.link.calls.back(), "MarkNode 4");
}

TEST_F(SupportsWindowTest, DutchFreeLetter) {
  SetLanguage(CurrentLanguage(), 1);
  SupportsWindow3D& w = Open(FourNodes());
  EXPECT_EQ(w.Grid().Cell(1, 3), "    V");
  // Blanks around the letter and lower case are accepted.
  TypeInto(1, 2, " v ");
  EXPECT_EQ(job.NodeSupports[1][0], FreeMarker);
}

TEST_F(SupportsWindowTest, UnitRowFollowsTheUnitSystem) {
  Job j = FourNodes();
  // Set before Open, so that the unit row is already filled from it when first read.
  j.UnitSystem = {false, 5};
  SupportsWindow3D& w = Open(std::move(j));
  EXPECT_EQ(w.Grid().Cell(1, 1), " [ft]");
  EXPECT_EQ(w.Grid().Cell(4, 1), Text(534));
  EXPECT_EQ(w.Grid().Cell(0, 1), Text(1303));
  EXPECT_EQ(w.Grid().Cell(0, 5), "       4");
}

TEST_F(SupportsWindowTest, PresetPickSetsOneNodeAndClearsTheOtherBoxes) {
  view.link.open = true;
  SupportsWindow3D& w = Open(FourNodes());
  // Text is left in the other two boxes to show that using box 1 empties them.
  w.PresetBox(0)->setEditText("2");
  w.PresetBox(2)->setEditText("1");
  view.link.calls.clear();
  // Box 1 holds the three displacements at zero and frees the three rotations; leading blanks in
  // the number do no harm.
  w.PresetChosen(1, "  3");
  EXPECT_EQ(job.NodeSupports[3],
            (std::array<double, 6>{0, 0, 0, FreeMarker, FreeMarker, FreeMarker}));
  EXPECT_TRUE(w.PresetBox(0)->currentText().isEmpty());
  EXPECT_TRUE(w.PresetBox(2)->currentText().isEmpty());
  EXPECT_EQ(w.Grid().Cell(1, 4), " 0.00000");
  EXPECT_EQ(view.link.Count("Repaint"), 1);
  // The whole job is compared, so a number beyond the four nodes or an empty text may change
  // nothing at all.
  const Job before = job;
  w.PresetChosen(0, "9");  // no such node
  w.PresetChosen(0, "");
  EXPECT_EQ(job, before);
  w.PresetChosen(0, "4");
  EXPECT_EQ(job.NodeSupports[4], (std::array<double, 6>{}));
  w.PresetChosen(2, "1");
  EXPECT_EQ(job.NodeSupports[1][4], FreeMarker);
}

// A node number typed into a preset box acts on Return and on Tab.
TEST_F(SupportsWindowTest, ANodeNumberTypedIntoAPresetBoxActsOnReturnAndTab) {
  SupportsWindow3D& w = Open(FourNodes());
  w.show();
  TypeIntoBox(w.PresetBox(0), "3");
  EXPECT_EQ(job.NodeSupports[3], (std::array<double, 6>{}));
  TypeIntoBox(w.PresetBox(1), "4", w.PresetBox(2));
  EXPECT_EQ(job.NodeSupports[4],
            (std::array<double, 6>{0, 0, 0, FreeMarker, FreeMarker, FreeMarker}));
  // Node 3 was fixed by the first box above, so box 2 has to overwrite an earlier choice.
  TypeIntoBox(w.PresetBox(2), "3");
  EXPECT_EQ(job.NodeSupports[3][0], FreeMarker);
  EXPECT_EQ(job.NodeSupports[3][5], FreeMarker);
}

TEST_F(SupportsWindowTest, AllFreeThenOkClosesWithTheCheckMark) {
  view.link.open = true;
  SupportsWindow3D& w = Open(FourNodes());
  Click(&w, "Button1");
  EXPECT_EQ(job.NodeSupports[1][0], FreeMarker);
  EXPECT_EQ(w.Grid().Cell(3, 2), Text(1858));
  Click(&w, "BitBtn1");
  // Closing is completed here; the null checks below depend on it.
  Settle();
  EXPECT_TRUE(ui.events.empty());
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(supports3D.isNull());
  EXPECT_TRUE(host.items.ItemChecked("Opgelegdeverplaatsingen1"));
  EXPECT_TRUE(host.items.ItemEnabled("Opgelegdeverplaatsingen1"));
  EXPECT_FALSE(view.link.open);
}

TEST_F(SupportsWindowTest, EveryNodeFixedAsksBeforeOk) {
  view.link.open = true;
  SupportsWindow3D& w = Open(FourNodes());
  // Fixes all 24 components, leaving no free one in the job.
  for (const char* n : {"1", "2", "3", "4"}) w.PresetChosen(0, n);
  // All prescribed: an edit repaints nothing.
  view.link.calls.clear();
  TypeInto(1, 2, "0.5");
  EXPECT_EQ(view.link.Count("Repaint"), 0);
  EXPECT_EQ(job.NodeSupports[1][0], 0.5);
  // No keeps the window open; the Yes below closes it and leaves the menu item unchecked, unlike
  // the all-free case.
  ui.answers = {Answer::No};
  w.AcceptSupports();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4370});
  EXPECT_FALSE(window.isNull());
  ui.answers = {Answer::Yes};
  w.AcceptSupports();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(host.items.ItemChecked("Opgelegdeverplaatsingen1"));
  EXPECT_FALSE(view.link.open);
}

TEST_F(SupportsWindowTest, CancelRestoresTheSupportsOfOpening) {
  view.link.open = true;
  SupportsWindow3D& w = Open(FourNodes());
  // Copied after Open, so the comparison is with the job as the window found it once created.
  const Job opening = job;
  w.PresetChosen(0, "3");
  Click(&w, "Button1");
  TypeInto(4, 2, "45");
  ui.answers = {Answer::No};
  w.CancelChanges();
  EXPECT_FALSE(window.isNull());
  ui.answers = {Answer::Yes};
  w.CancelChanges();
  Settle();
  EXPECT_TRUE(job == opening);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(view.link.calls.back(), "Close");
}

TEST_F(SupportsWindowTest, DroppedRowTakesTheTextsAsTheyStand) {
  SupportsWindow3D& w = Open(FourNodes());
  // Row 2 is node 1 and row 5 is node 4: the drop copies the zeros of the held node over the free
  // one, in the grid only.
  w.Grid().Drag().Arm(w.Grid(), 2);
  w.StringGrid1()->DropAt(5);
  EXPECT_EQ(w.Grid().Cell(4, 5), " 0.00000");
  EXPECT_FALSE(w.DrawnRed(4, 5));
  EXPECT_EQ(job.NodeSupports[4][3], FreeMarker);  // stored by the next edit or OK
  // OK reads the grid texts again, so the dropped zero now replaces the free mark in the job.
  w.AcceptSupports();
  EXPECT_EQ(job.NodeSupports[4][3], 0.0);
}

// ---- The menu commands ---------------------------------------------------------------

class Commands3DTest : public SupportsWindowTest {
 protected:
  // The coordinates window is made by a command and not by Open, so it is deleted here, before the
  // base class takes down what it was opened on. The pointer is null when no such window is left.
  void TearDown() override {
    if (nodeCoordinates3D) delete nodeCoordinates3D.data();
    SupportsWindowTest::TearDown();
  }
  InputWindowContext Context() {
    return InputWindowContext{job, state, ui, host, link, ProgramWallMesher()};
  }
  MemorySpreadsheetLink link;
};

TEST_F(Commands3DTest, SupportsCommandNeedsTwoNodes) {
  // With one node the command gives two messages and runs the coordinates command in place of
  // opening the supports window.
  job = Frame3D({{0, 0, 0}});
  OpenPrescribedDisplacements3D(Context());
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4382, 4383}));
  EXPECT_EQ(host.calls, std::vector<std::string>{"RunMenuCommand(Coordinaten)"});
  EXPECT_TRUE(supports3D.isNull());
}

TEST_F(Commands3DTest, SupportsCommandOpensTheViewWithoutItsGraphicalInput) {
  AppSettings().NumericPlusGraphic = true;
  job = FourNodes();
  // Set to true so that the command can be seen to clear it.
  state.JobSaved = true;
  OpenPrescribedDisplacements3D(Context());
  ASSERT_FALSE(supports3D.isNull());
  window = supports3D;
  EXPECT_FALSE(state.JobSaved);
  EXPECT_EQ(view.link.calls,
            (std::vector<std::string>{"Open", "Disable SpeedButton1", "Disable SpeedButton4",
                                      "Disable SpeedButton25", "Disable SpeedButton2",
                                      "Hide Panel5"}));
  // The command again: the open window makes room without a question, the
  // 3D window stays.
  QPointer<SupportsWindow3D> first = supports3D;
  OpenPrescribedDisplacements3D(Context());
  Settle();
  EXPECT_TRUE(first.isNull());
  EXPECT_FALSE(supports3D.isNull());
  window = supports3D;
  EXPECT_TRUE(view.link.open);
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(Commands3DTest, CoordinatesCommandOfA3DJobOpensTheNodeWindow) {
  AppSettings().NumericPlusGraphic = true;
  job = Frame3D({{0, 0, 0}, {1, 2, 3}});
  state.JobSaved = true;
  // The job is three-dimensional, so the command must choose the 3D node window and leave the 2D
  // one unopened.
  CoordinatenClick(Context());
  ASSERT_FALSE(nodeCoordinates3D.isNull());
  EXPECT_TRUE(nodeCoordinates2D.isNull());
  EXPECT_EQ(view.link.calls.front(), "Open");
  EXPECT_FALSE(state.JobSaved);
  EXPECT_EQ(nodeCoordinates3D->Grid().Cell(0, 2), "     2");  // filled by the command (width 6)
  EXPECT_EQ(nodeCoordinates3D->Grid().Cell(3, 2), "     3.000");
  EXPECT_EQ(host.Count("RunMenuCommand(plotGeometrie1)"), 0);
}

}  // namespace
}  // namespace quorv::input3d_test::supports_window_3d_test
