// The supports window and the roll-support angle dialog, driven as a user
// would.
#include "input2d/ui/supports_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidgetItem>
#include <numbers>

#include "support_window_test_support.h"
#include "grids/ui/input_grid_view.h"

namespace quorv::input2d_test::supports_window_test {
namespace {

// Tests the supports window and the roll angle dialog against a recording host, with no main
// window. A change made through a cell, choice box, drop or dialog is followed into the job's
// support arrays, the Calc copies beside them and the grid text. The arrays count differently:
// node n is NodeSupports[n] and NodeRollAngle[n] but NodeRollSupport[n - 1], and it stands in grid
// row n + 1. Grid column c holds support component c - 1. Questions take their answers from
// `ui.answers`, which must be filled beforehand.
constexpr double Free = FreeMarker;

class SupportsWindowTest : public SupportWindowTest<SupportsWindow2D> {
 protected:
  // A row of nodes - 1 beams has `nodes` nodes, all free. The arrays are sized before the window
  // is built on the job. `supports2D` is set as well, because code outside the window finds it
  // through that pointer; the base TearDown deletes the window if the test has not closed it.
  SupportsWindow2D& Open(int nodes) {
    job = BeamsInARow(nodes - 1);
    SizeSupportArrays(job);
    window = new SupportsWindow2D(job, state, ui, host);
    supports2D = window;
    window->show();
    return *window;
  }
};

TEST_F(SupportsWindowTest, GridLayoutAndRollRows) {
  job.UnitSystem = {true, 2};
  // The job is built here and not with Open, because the supports and roll marks must be in place
  // when the window first fills its grid.
  SupportsWindow2D& w = [&]() -> SupportsWindow2D& {
    job = BeamsInARow(2);
    // Set after BeamsInARow, whose result replaces the whole job including its unit system.
    job.UnitSystem = {true, 2};
    SizeSupportArrays(job);
    job.NodeSupports[1] = {0, 0, 0, 0, 0, 0};
    // Index 2 here and index 3 on the next line are the same node 3, as the marks count from 0 and
    // the angles from 1.
    job.NodeRollSupport[2] = true;
    job.NodeRollAngle[3] = std::numbers::pi / 6;
    window = new SupportsWindow2D(job, state, ui, host);
    window->show();
    return *window;
  }();
  // Two header rows plus three nodes.
  EXPECT_EQ(w.Grid().RowCount(), 5);
  EXPECT_EQ(w.Grid().FixedRows(), 2);
  EXPECT_EQ(w.Grid().Cell(1, 0), "Delta X");
  EXPECT_EQ(w.Grid().Cell(1, 1), "  [mm]");
  EXPECT_EQ(w.Grid().Cell(3, 1), Text(1857));
  EXPECT_EQ(w.Grid().Cell(0, 2), "       1");
  EXPECT_EQ(w.Grid().Cell(1, 2), " 0.00000");
  EXPECT_EQ(w.Grid().Cell(1, 3), "    F");
  // A roll support shows a word in its first column in place of a displacement, and its angle in
  // degrees in the third: pi / 6 gives 30.000.
  EXPECT_EQ(w.Grid().Cell(1, 4), Text(1859));
  EXPECT_EQ(w.Grid().Cell(3, 4), "  30.000");
  // The width the window gives the column; a wider window gives it more.
  EXPECT_EQ(w.StringGrid1()->NaturalColumnWidth(2), 98);
  EXPECT_FALSE(host.items.ItemEnabled("Opgelegdeverplaatsingen1"));
  EXPECT_TRUE(w.findChild<QWidget*>("ComboBox4")->isVisibleTo(&w));
  // The free letter is drawn red.
  EXPECT_EQ(w.StringGrid1()->item(3, 1)->foreground().color(), QColor(Qt::red));
  // QTableWidget::item takes the row first, the reverse of Cell. This is node 1 in column 1, which
  // is fixed and so drawn black.
  EXPECT_EQ(w.StringGrid1()->item(2, 1)->foreground().color(), QColor(Qt::black));
}

TEST_F(SupportsWindowTest, EveryKeystrokeReachesTheModelAndTheCopies) {
  SupportsWindow2D& w = Open(3);
  host.geometryOpen = true;
  // The x is refused while the keys around it are kept, which leaves 0.5. The three accepted keys
  // account for the minimum of three repaints below.
  QLineEdit* editor = TypeInto(w.StringGrid1(), 1, 3, "0x.5");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "0.5");
  EXPECT_EQ(job.NodeSupports[2][0], 0.5);
  EXPECT_EQ(job.CalcSupports[2][0], 0.5);
  EXPECT_GE(host.repaints, 3);
  EXPECT_EQ(host.markedNodes.back(), 2);
  // Column 3 is a rotation, typed in degrees and stored in radians, so 90 becomes pi / 2.
  TypeInto(w.StringGrid1(), 3, 3, "90");
  EXPECT_NEAR(job.NodeSupports[2][2], std::numbers::pi / 2, 1e-15);
}

TEST_F(SupportsWindowTest, ChoiceBoxes) {
  SupportsWindow2D& w = Open(3);
  // Entering a box fills its list with the node numbers, three places wide. Box 1 fixes a node
  // completely, rotation included.
  w.ComboBoxEnter(1);
  EXPECT_EQ(w.ComboBox(1)->count(), 3);
  EXPECT_EQ(w.ComboBox(1)->itemText(2), "  3");
  w.ComboBox(1)->setEditText("2");
  w.ComboBoxClick(1);
  EXPECT_EQ(job.NodeSupports[2][2], 0.0);
  EXPECT_EQ(w.Grid().Cell(3, 3), " 0.00000");
  EXPECT_EQ(job.CalcSupports[2][2], 0.0);

  w.ComboBoxEnter(4);
  w.ComboBox(4)->setEditText("3");
  w.ComboBoxClick(4);
  EXPECT_EQ(w.ComboBox(1)->count(), 0);  // the other lists are emptied
  EXPECT_TRUE(job.NodeRollSupport[2]);
  EXPECT_EQ(w.Grid().Cell(1, 4), Text(1859));
  // Box 4 marks node 3 as a roll support but gives it no angle, so question marks stand where the
  // angle belongs.
  EXPECT_EQ(w.Grid().Cell(3, 4), "  ???");

  // Empty, 0 and 4 are all outside the nodes 1 to 3, and each must leave the model as it was.
  const Job before = job;
  for (const char* text : {"", "0", "4"}) {
    w.ComboBox(3)->setEditText(text);
    w.ComboBoxClick(3);
  }
  EXPECT_EQ(job.NodeSupports, before.NodeSupports);
  EXPECT_EQ(job.NodeRollSupport, before.NodeRollSupport);
}

// "Fixed nd. no.", "Pinned nd. no." and "Make free nd. no.": a node number
// typed into the box acts on Return and on Tab, as the user types it.
TEST_F(SupportsWindowTest, ANodeNumberTypedIntoAChoiceBoxActsOnReturnAndTab) {
  SupportsWindow2D& w = Open(3);
  TypeIntoBox(w.ComboBox(1), "2");
  EXPECT_EQ(job.NodeSupports[2][0], 0.0);
  EXPECT_EQ(job.NodeSupports[2][2], 0.0);
  EXPECT_NE(w.Grid().Cell(1, 3), Text(1858));
  TypeIntoBox(w.ComboBox(2), "3", w.ComboBox(3));
  // Box 2 pins a node: the displacement becomes 0 while the rotation stays free, unlike box 1,
  // which sets both to 0.
  EXPECT_EQ(job.NodeSupports[3][0], 0.0);
  EXPECT_EQ(job.NodeSupports[3][2], Free);
  TypeIntoBox(w.ComboBox(3), "2");
  EXPECT_EQ(job.NodeSupports[2][0], Free);
  EXPECT_EQ(job.NodeSupports[2][2], Free);
  EXPECT_TRUE(ui.events.empty()) << testing::PrintToString(ui.TextNumbers());
}

TEST_F(SupportsWindowTest, EigenfrequencyJobHidesTheRollChoiceButKeepsStoredMarks) {
  job = BeamsInARow(1);
  job.StaticCalculation = false;
  SizeSupportArrays(job);
  // Mark [0] and angle [1] both belong to node 1. The roll choice is hidden in this kind of job,
  // yet OK must not wipe a mark stored earlier.
  job.NodeRollSupport[0] = true;
  job.NodeRollAngle[1] = 0.0;
  window = new SupportsWindow2D(job, state, ui, host);
  window->show();
  EXPECT_FALSE(window->findChild<QWidget*>("ComboBox4")->isVisibleTo(window));
  EXPECT_FALSE(window->findChild<QWidget*>("Label5")->isVisibleTo(window));
  EXPECT_EQ(window->Grid().Cell(1, 2), Text(1859));
  window->AcceptSupports();
  Settle();
  EXPECT_TRUE(job.NodeRollSupport[0]);
  EXPECT_EQ(job.NodeSupports[1][1], Free);
}

TEST_F(SupportsWindowTest, AllFreeOkAndCancel) {
  SupportsWindow2D& w = Open(2);
  job.NodeSupports[1] = {0, 0, 0, 0, 0, 0};
  job.NodeRollSupport[1] = true;
  // The supports were changed behind the window's back, so the grid has to be refilled before the
  // window works on with it.
  w.RefreshGrid();
  const Job opening = job;
  w.FreeAllNodes();
  EXPECT_EQ(w.Grid().Cell(2, 2), "    F");
  w.AcceptSupports();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(supports2D.isNull());
  EXPECT_EQ(job.NodeSupports[1][0], Free);
  EXPECT_FALSE(job.NodeRollSupport[1]);
  EXPECT_TRUE(host.items.ItemChecked("Opgelegdeverplaatsingen1"));
  EXPECT_TRUE(host.items.ItemEnabled("Opgelegdeverplaatsingen1"));
  EXPECT_TRUE(ui.events.empty());

  // Cancel: No keeps everything, Yes gives back the opening, copies included.
  job = opening;
  // The first window is gone after OK. A new one takes its own opening state from the restored
  // job, which is what Cancel gives back.
  window = new SupportsWindow2D(job, state, ui, host);
  window->show();
  // A lower case f is accepted as the free mark.
  TypeInto(window->StringGrid1(), 1, 2, "f");
  EXPECT_EQ(job.NodeSupports[1][0], Free);
  ui.answers = {Answer::No};
  window->CancelChanges();
  EXPECT_FALSE(window.isNull());
  ui.answers = {Answer::Yes};
  window->CancelChanges();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4230, 4230}));
  EXPECT_EQ(job.NodeSupports, opening.NodeSupports);
  EXPECT_EQ(job.NodeRollSupport, opening.NodeRollSupport);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(job.CalcSupports[1][c], opening.NodeSupports[1][c]);
}

TEST_F(SupportsWindowTest, DropCopiesTheTextsAndAssigns) {
  SupportsWindow2D& w = Open(3);
  job.NodeSupports[1] = {0, 0, Free, 0, 0, 0};
  w.RefreshGrid();
  // Rows 2 and 4 are nodes 1 and 3. The drop has to carry the free mark as well as the zeros.
  w.Grid().Drag().Arm(w.Grid(), 2);
  ui.beepKinds.clear();
  w.StringGrid1()->DropAt(4);
  EXPECT_EQ(w.Grid().Cell(2, 4), " 0.00000");
  EXPECT_EQ(job.NodeSupports[3][1], 0.0);
  EXPECT_EQ(job.NodeSupports[3][2], Free);
  EXPECT_EQ(ui.beepKinds, std::vector<MessageKind>{MessageKind::Information});
}

TEST_F(SupportsWindowTest, CloseBoxAsksAndClosesTheGeometryWindow) {
  Open(2);
  host.geometryOpen = true;
  ui.answers = {Answer::No};
  window->close();
  EXPECT_FALSE(window.isNull());
  ui.answers = {Answer::Yes};
  window->close();
  Settle();
  EXPECT_TRUE(window.isNull());
  // The close box asks with text 4430, where the Cancel button uses 4230. Both closings asked, but
  // only the confirmed one closed the geometry window.
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4430, 4430}));
  EXPECT_EQ(host.Count("CloseGeometryWindow"), 1);
  EXPECT_TRUE(host.items.ItemEnabled("Opgelegdeverplaatsingen1"));
}

// ---- The roll-support angle dialog ----------------------------------------------------

class RollAngleDialogTest : public SupportsWindowTest {
 protected:
  // The roll tool has just made node 2 a roll support at 45 degrees.
  void PickNode2() {
    // Node 2 is index 1 in NodeRollSupport and `picked`, and index 2 in the other arrays. Called
    // again in one test, this rebuilds the job and discards earlier changes.
    job = BeamsInARow(2);
    SizeSupportArrays(job);
    job.NodeSupports[2] = {0, Free, Free, 0, 0, 0};
    job.NodeRollSupport[1] = true;
    job.NodeRollAngle[2] = std::numbers::pi / 4;
    host.picked = 1;
    host.geometryOpen = true;
  }
  void TearDown() override {
    // The dialog goes before the base class deletes the supports window. Deleting a null pointer
    // does nothing, so a dialog that the test already closed needs no check.
    delete rollSupportAngleDialog.data();
    SupportsWindowTest::TearDown();
  }
};

TEST_F(RollAngleDialogTest, TypedAngleIsStoredAndRecorded) {
  PickNode2();
  window = new SupportsWindow2D(job, state, ui, host);
  // The dialog is given only the job and the host, so the open supports window is made known
  // through this pointer.
  supports2D = window;
  RollSupportAngleDialog* d = OpenRollAngleDialog(job, host);
  EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(d->windowTitle(), TextQ(1259));
  EXPECT_EQ(d->Edit1()->text(), " 45.000");
  EXPECT_EQ(d->Label3()->text(), "2");
  d->Edit1()->setText("30");
  d->ApplyRollAngle();
  Settle();
  EXPECT_TRUE(rollSupportAngleDialog.isNull());
  EXPECT_NEAR(job.NodeRollAngle[2], std::numbers::pi / 6, 1e-15);
  EXPECT_EQ(job.CalcRollAngle[2], job.NodeRollAngle[2]);
  // The undo entry carries the picked node counted from 0, so node 2 is recorded as 1.
  EXPECT_EQ(host.supportUndo, std::vector<int>{1});
  EXPECT_EQ(window->Grid().Cell(3, 3), "  30.000");  // the supports grid rebuilt
}

TEST_F(RollAngleDialogTest, RemovalCancelAndClosedGeometryWindow) {
  PickNode2();
  RollSupportAngleDialog* d = OpenRollAngleDialog(job, host);
  // Removal clears the mark, sets the angle to 0 and frees the displacement that the roll support
  // held.
  d->CheckBox1()->setChecked(true);
  d->ApplyRollAngle();
  Settle();
  EXPECT_FALSE(job.NodeRollSupport[1]);
  EXPECT_EQ(job.NodeRollAngle[2], 0.0);
  EXPECT_EQ(job.NodeSupports[2][0], Free);

  PickNode2();
  d = OpenRollAngleDialog(job, host);
  d->Edit1()->setText("10");
  d->CancelAndClose();
  Settle();
  EXPECT_TRUE(rollSupportAngleDialog.isNull());
  EXPECT_TRUE(job.NodeRollSupport[1]);
  EXPECT_EQ(job.NodeRollAngle[2], std::numbers::pi / 4);

  d = OpenRollAngleDialog(job, host);
  d->Edit1()->setText("10");
  // With the geometry window closed, applying still closes the dialog but stores neither the angle
  // nor an undo entry.
  host.geometryOpen = false;
  d->ApplyRollAngle();
  Settle();
  EXPECT_TRUE(rollSupportAngleDialog.isNull());
  EXPECT_EQ(job.NodeRollAngle[2], std::numbers::pi / 4);
  // The single entry comes from the removal at the start; neither the cancel nor the last apply
  // added one.
  EXPECT_EQ(host.supportUndo, std::vector<int>{1});
}

TEST_F(SupportsWindowTest, HeadersAreReadableInEveryLanguage) {
  ExpectHeadersFitInEveryLanguage(window, job, state, ui, host);
}

}  // namespace
}  // namespace quorv::input2d_test::supports_window_test
