// The node coordinates window driven offscreen with a recording host.
#include "input2d/ui/node_coordinates_window.h"

#include <gtest/gtest.h>


#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QRadioButton>

#include "input_window_test_support.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "input2d/ui/node_generation_windows.h"
#include "jobfile/spreadsheet_link.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::input2d_test::node_coordinates_window_test {
namespace {

class RecordingMesher : public WallMesher {
 public:
  std::vector<int> walls;
  std::vector<WallMeshOutcome> answers;
  // The outcome follows the order of the calls, not the wall number. An empty answer list means
  // NotAvailable for every call; otherwise the list needs at least one entry per call, because the
  // index is not checked.
  WallMeshOutcome GenerateWallMesh(Job&, int wall, UserInterface&) override {
    walls.push_back(wall);
    return answers.empty() ? WallMeshOutcome::NotAvailable
                           : answers[static_cast<std::size_t>(walls.size() - 1)];
  }
};

// Coordinates are indexed from 0 and supports from 1, so node 3 has NodeCoords[2] and
// NodeSupports[3]. NodeCount is set first, since the length functions receive nothing but the job.
Job Frame(std::initializer_list<std::array<double, 2>> coords) {
  Job job;
  job.NodeCount = static_cast<int>(coords.size());
  SetNodeArrayLengths(job);
  SetCaseArrayLengths(job);
  int n = 0;
  for (const auto& c : coords) job.NodeCoords[n++] = {c[0], c[1], 0.0};
  return job;
}

class NodeWindowTest : public InputWindowTest<NodeCoordinatesWindow2D> {
 protected:
  // The returned reference dies with the window, so after a close the tests look at the QPointer
  // instead. A window still open must be deleted before a second Open, which overwrites that
  // pointer.
  NodeCoordinatesWindow2D& Open(Job j) {
    job = std::move(j);
    window = new NodeCoordinatesWindow2D(job, state, ui, host, link, mesher);
    // FillCoordinateGrid is given the job and the host but no window, so the shared pointer is set
    // before the call.
    nodeCoordinates2D = window;
    FillCoordinateGrid(job, host);
    window->show();
    return *window;
  }
  // Opens the editor on (col, row) and replaces its text by typing.
  QLineEdit* EditCell(int col, int row) {
    window->StringGrid1()->SetCurrentCell(col, row);
    QLineEdit* editor = window->StringGrid1()->Editor();
    // EXPECT_NE records a failure without stopping, so null can still be returned; a caller that
    // types into the editor has to assert on it first.
    EXPECT_NE(editor, nullptr);
    return editor;
  }

  MemorySpreadsheetLink link;
  RecordingMesher mesher;
};

TEST_F(NodeWindowTest, OpeningFillsTheGridAndAnEmptyJobShowsOneNode) {
  NodeCoordinatesWindow2D& w = Open(Job());
  EXPECT_EQ(job.NodeCount, 1);
  // Row 0 holds the headings, so node n is in row n and the grid has one row more than there are
  // nodes.
  EXPECT_EQ(w.Grid().RowCount(), 2);
  EXPECT_EQ(w.Grid().Cell(0, 0), Text(501));
  EXPECT_EQ(w.Grid().Cell(1, 0), Text(502) + "[m]");
  // Filled cells are ten characters wide with three decimals; typed cells keep the text as typed
  // until they are written again.
  EXPECT_EQ(w.Grid().Cell(1, 1), "     0.000");
  EXPECT_EQ(w.Count()->Edit()->text(), "  1");
  EXPECT_FALSE(host.items.ItemEnabled("Coordinaten"));
  EXPECT_EQ(job.NodeSupports[1][0], FreeMarker);  // coordinates never confirmed: free
  EXPECT_FALSE(w.VanExcel()->isEnabled());
}

TEST_F(NodeWindowTest, KeystrokesReachTheModelAndLettersNeverAppear) {
  NodeCoordinatesWindow2D& w = Open(Frame({{0, 0}, {1, 0}, {2, 0}}));
  EditCell(1, 1);  // the first opening records nothing
  QLineEdit* editor = EditCell(1, 2);
  ASSERT_NE(editor, nullptr);
  // With everything selected, the 7 replaces the whole of "     1.000". The filter drops the a,
  // which leaves "7.5".
  editor->selectAll();
  Type(editor, "7a.5");
  EXPECT_EQ(editor->text(), "7.5");
  EXPECT_EQ(w.Grid().Cell(1, 2), "7.5");
  EXPECT_EQ(job.NodeCoords[1][0], 7.5);
  // Ctrl+Z while the editor has the focus is the window's undo.
  EXPECT_TRUE(w.findChild<QPushButton*>("UndoButton")->isEnabled());
  // One undo takes back all the accepted keys together: the model goes from 7.5 straight to 1.0,
  // and the cell returns to its filled format.
  Press(editor, Qt::Key_Z, "z", Qt::ControlModifier);
  EXPECT_EQ(job.NodeCoords[1][0], 1.0);
  EXPECT_EQ(w.Grid().Cell(1, 2), "     1.000");
  Press(editor, Qt::Key_Y, "y", Qt::ControlModifier);
  EXPECT_EQ(job.NodeCoords[1][0], 7.5);
}

TEST_F(NodeWindowTest, SpinClickAddsANodeWithFreeSupports) {
  Job j = Frame({{0, 0}, {1, 0}});
  j.NodeSupports[1] = {0, 0, 0, 0, 0, 0};
  // The check mark stands for confirmed coordinates. Without it the opening would free every
  // support, and the fixed node 1 could not be told from the new node 3.
  host.items.SetItemChecked("Coordinaten", true);
  NodeCoordinatesWindow2D& w = Open(std::move(j));
  Click(&w, "SpinButton1Up");
  EXPECT_EQ(job.NodeCount, 3);
  EXPECT_EQ(w.Grid().RowCount(), 4);
  EXPECT_EQ(w.Count()->Edit()->text(), "  3");
  for (int d = 0; d < 3; ++d) EXPECT_EQ(job.NodeSupports[3][d], FreeMarker);
  EXPECT_EQ(job.NodeRollAngle[3], FreeMarker);
  EXPECT_EQ(job.NodeSupports[1][0], 0.0);
  // Three clicks down from 3 nodes give 2, 1 and 1 again: the count stops at one node.
  Click(&w, "SpinButton1Down");
  Click(&w, "SpinButton1Down");
  Click(&w, "SpinButton1Down");
  EXPECT_EQ(job.NodeCount, 1);
}

// A count typed into the box is taken on Return and on leaving the box: the
// grid shows that many rows at once and the box the count the grid has.
TEST_F(NodeWindowTest, ATypedCountIsTakenOnReturnAndOnLeavingTheBox) {
  NodeCoordinatesWindow2D& w = Open(Frame({{0, 0}, {1, 0}}));
  TypeIntoBox(w.Count()->Edit(), "5");
  EXPECT_EQ(job.NodeCount, 5);
  EXPECT_EQ(w.Grid().RowCount(), 6);
  EXPECT_EQ(w.Count()->Edit()->text().trimmed(), "5");
  // No Return is pressed here; moving the focus to the check box is what applies the 3.
  TypeIntoBox(w.Count()->Edit(), "3", w.CheckBox1());
  EXPECT_EQ(job.NodeCount, 3);
  EXPECT_EQ(w.Grid().RowCount(), 4);
  EXPECT_EQ(w.Count()->Edit()->text().trimmed(), "3");
  // Node 2 was there before the count grew to 5 and shrank to 3, so it must keep its coordinate.
  EXPECT_EQ(job.NodeCoords[1][0], 1.0);
  // A node added by the insert box: the count box follows.
  TypeIntoBox(w.findChild<QComboBox*>(QStringLiteral("ComboBox1")), "2");
  EXPECT_EQ(job.NodeCount, 4);
  EXPECT_EQ(w.Count()->Edit()->text().trimmed(), "4");
}

TEST_F(NodeWindowTest, CountBoxAboveTheNodeLimitIsRefused) {
  NodeCoordinatesWindow2D& w = Open(Frame({{0, 0}, {1, 0}}));
  // The limit is 65535 nodes, so 70000 is refused with one message and the job keeps its two
  // nodes. setText does not emit textEdited, hence the direct call to apply the count.
  w.Count()->Edit()->setText("70000");
  w.ApplyNodeCount(true);
  EXPECT_EQ(job.NodeCount, 2);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{9320});
}

TEST_F(NodeWindowTest, TwelveTypedIntoTheInsertBoxAndReturnInsertsOnce) {
  std::initializer_list<std::array<double, 2>> eleven = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0},
                                                         {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}};
  NodeCoordinatesWindow2D& w = Open(Frame(eleven));
  QLineEdit* box = w.ComboBox1()->lineEdit();
  box->setFocus();
  box->clear();
  // The first key alone makes "1", already a valid position. An insertion per key would give more
  // than 12 nodes, so the count proves that the box waits for Return.
  Type(box, "12");
  Press(box, Qt::Key_Return);
  EXPECT_EQ(job.NodeCount, 12);
  EXPECT_EQ(w.InsertedRow(), 12);
  EXPECT_EQ(w.Grid().RowCount(), 13);
  // The insert box has one entry more than there are nodes, for the place after the last one; the
  // remove box has one entry per node.
  EXPECT_EQ(w.ComboBox1()->count(), 13);
  EXPECT_EQ(w.ComboBox2()->count(), 12);
  // Out of range: 4414 with a single Yes button, nothing changes.
  box->clear();
  Type(box, "20");
  Press(box, Qt::Key_Return);
  EXPECT_EQ(job.NodeCount, 12);
  ASSERT_FALSE(ui.events.empty());
  EXPECT_EQ(ui.events.back().textNo, 4414);
  EXPECT_EQ(ui.events.back().buttons, Buttons::Yes);
}

TEST_F(NodeWindowTest, RemoveBoxAsksAndRefusesNodesOfBeams) {
  Job j = Frame({{0, 0}, {1, 0}, {2, 0}});
  j.BeamCount = 1;
  SetBeamArrayLengths(j);
  // The beam joins nodes 1 and 3, which leaves node 2 free to be removed.
  j.BeamNodes[0] = {1, 3};
  NodeCoordinatesWindow2D& w = Open(std::move(j));
  ui.answers = {Answer::No};
  w.RemoveNodeAt("2");
  EXPECT_EQ(job.NodeCount, 3);
  ui.answers = {Answer::Yes};
  w.RemoveNodeAt("3");
  // The first 521 is the question declined for node 2. The second was answered Yes for node 3, and
  // 522 then refuses it because a beam ends there.
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{521, 521, 522}));
  EXPECT_EQ(job.NodeCount, 3);
  ui.answers = {Answer::Yes};
  w.RemoveNodeAt("2");
  EXPECT_EQ(job.NodeCount, 2);
  // Node numbers above the removed one drop by one, so the beam's end 3 becomes 2, and row 2 now
  // shows the old node 3 at 2.000.
  EXPECT_EQ(job.BeamNodes[0], (std::array<NodeNumber, 2>{1, 2}));
  EXPECT_EQ(w.Grid().Cell(1, 2), "     2.000");
  ui.answers = {Answer::Yes};
  w.RemoveNodeAt("0");  // out of range: nothing after the question
  EXPECT_EQ(job.NodeCount, 2);
}

TEST_F(NodeWindowTest, CancelRestoresTheOpening) {
  Job j = Frame({{0, 0}, {1, 0}, {2, 0}});
  j.BaseCaseCount = 1;
  SetCaseArrayLengths(j);
  // Index 3 * 2 + 1 = 7 is the second of three values for the third node, in the first load case.
  j.NodalLoads[0][3 * 2 + 1] = -5.0;
  host.items.SetItemChecked("Coordinaten", true);
  // The job as it was before the window opened, not as the window sized it.
  const NodeEditSnapshot opening = TakeNodeEditSnapshot(j);
  NodeCoordinatesWindow2D& w = Open(std::move(j));
  // Inserting at 1 renumbers every existing node, so Cancel has more to undo than an added last
  // row.
  w.InsertNodeAt("1");
  Click(&w, "SpinButton1Up");
  ui.answers = {Answer::No};
  w.CancelChanges();
  // Three nodes, one inserted and one from the spin button make five; answering No leaves them all
  // in place.
  EXPECT_EQ(job.NodeCount, 5);
  ui.answers = {Answer::Yes};
  w.CancelChanges();
  // The window is deleted through the event queue, so the pointers turn null after Settle and not
  // before.
  Settle();
  EXPECT_EQ(TakeNodeEditSnapshot(job), opening);
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(nodeCoordinates2D.isNull());
  EXPECT_TRUE(host.items.ItemEnabled("Coordinaten"));
}

// Coordinates never confirmed: the window opens with free nodes, and Cancel
// gives back the supports the job had before it opened.
TEST_F(NodeWindowTest, CancelGivesBackTheSupportsFreedAtOpening) {
  Job j = Frame({{0, 0}, {4, 0}, {8, 0}});
  j.NodeSupports[1] = {0, 0, 0, FreeMarker, FreeMarker, FreeMarker};
  j.NodeSupports[3] = {FreeMarker, 0, FreeMarker, FreeMarker, FreeMarker, FreeMarker};
  // The calculation supports are brought in line before the copy is taken, because both arrays are
  // compared with it at the end.
  SyncCalcSupports(j);
  const Job before = j;
  NodeCoordinatesWindow2D& w = Open(std::move(j));
  EXPECT_EQ(job.NodeSupports[1][0], FreeMarker);
  ui.answers = {Answer::Yes};
  w.CancelChanges();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(job.NodeSupports, before.NodeSupports);
  EXPECT_EQ(job.CalcSupports, before.CalcSupports);
  EXPECT_EQ(job.NodeCount, 3);
  // Cancel does not count as confirming the coordinates, so the check mark stays off.
  EXPECT_FALSE(host.items.ItemChecked("Coordinaten"));
}

// Supports placed in the geometry window while this window is open, on a
// node placed there meanwhile, survive OK; only a node that comes into being
// in this window (here by the count box) starts free.
TEST_F(NodeWindowTest, SupportsGivenMeanwhileInTheGeometryWindowSurviveOk) {
  Job j = Frame({{1, 1}, {2, 0}});
  j.NodeSupports[1] = {0, 0, FreeMarker, FreeMarker, FreeMarker, FreeMarker};
  host.items.SetItemChecked("Coordinaten", true);
  NodeCoordinatesWindow2D& w = Open(std::move(j));
  // The geometry window: a node clicked at (5, 0), then a fixed support on it.
  job.NodeCount = 3;
  SetNodeArrayLengths(job);
  job.NodeCoords[2] = {5.0, 0.0, 0.0};
  job.NodeSupports[3] = {0, 0, 0, FreeMarker, FreeMarker, FreeMarker};
  SyncCalcSupports(job);
  // The window takes in node 3 before a count is typed. Going from 3 to 4 then makes node 4 the
  // only new one, and the fixed support on node 3 is left alone.
  w.RefreshCount();
  w.RefreshGrid();

  TypeIntoBox(w.Count()->Edit(), "4");
  ASSERT_EQ(job.NodeCount, 4);
  Click(&w, "BitBtn1");
  Settle();
  // If OK leaves the window open, the failure prints the message numbers that tell why.
  ASSERT_TRUE(window.isNull()) << ::testing::PrintToString(ui.TextNumbers());
  EXPECT_EQ(job.NodeCoords[2][0], 5.0);
  for (int d = 0; d < 3; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(job.NodeSupports[3][static_cast<std::size_t>(d)], 0.0);
    EXPECT_EQ(job.CalcSupports[3][static_cast<std::size_t>(d)], 0.0);
    EXPECT_EQ(job.NodeSupports[4][static_cast<std::size_t>(d)], FreeMarker);
  }
  EXPECT_EQ(job.NodeSupports[1][0], 0.0);
}

TEST_F(NodeWindowTest, CloseBoxAsksUntilYesAndAFailedOkAsksNothing) {
  NodeCoordinatesWindow2D& w = Open(Frame({{0, 0}, {1, 0}}));
  ui.answers = {Answer::No};
  w.close();
  Settle();
  ASSERT_FALSE(window.isNull());
  // Answering No does more than keep the window: it is minimized, and the next close asks again.
  EXPECT_TRUE(w.AskOnClose());
  EXPECT_TRUE(w.isMinimized());
  ui.answers = {Answer::Yes};
  w.close();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4430, 4430}));
  EXPECT_TRUE(host.items.ItemEnabled("Coordinaten"));
  EXPECT_TRUE(nodeCoordinates2D.isNull());

  NodeCoordinatesWindow2D& again = Open(Frame({{1, 2}, {1, 2}}));
  ui.events.clear();
  again.AcceptNodeCoordinates();  // 508: stays open
  // After the refused OK this close asks no 4430, so 508 remains the only message.
  again.close();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{508});
}

TEST_F(NodeWindowTest, OkChecksEqualCoordinates) {
  {
    // Two equal nodes are the whole job here, and a merge would leave just one; the answer is
    // message 508 without an offer to merge.
    NodeCoordinatesWindow2D& w = Open(Frame({{1, 2}, {1, 2}}));
    w.AcceptNodeCoordinates();
    EXPECT_EQ(ui.TextNumbers(), std::vector<int>{508});
    EXPECT_FALSE(window.isNull());
    EXPECT_FALSE(host.items.ItemChecked("Coordinaten"));
    // The refused OK left this window open, so it is deleted before the next block opens another.
    delete window.data();
  }
  {
    ui.events.clear();
    NodeCoordinatesWindow2D& w = Open(Frame({{1, 2}, {1, 2}, {5, 5}}));
    ui.answers = {Answer::No};
    w.AcceptNodeCoordinates();
    ASSERT_EQ(ui.events.size(), 1u);
    // The question names both equal nodes, 1 and 2. Answering No changes nothing and keeps the
    // window open.
    EXPECT_EQ(ui.events[0].text, Text(505) + "1" + Text(506) + "2" + Text(507));
    EXPECT_EQ(ui.events[0].kind, MessageKind::Error);
    EXPECT_EQ(ui.events[0].buttons, Buttons::YesNo);
    EXPECT_EQ(job.NodeCount, 3);
    EXPECT_FALSE(window.isNull());
    delete window.data();
  }
  {
    ui.events.clear();
    // The x values differ by 0.000001. Both would show as 1.000 in the grid, yet the check
    // compares the stored values closely enough to accept them.
    NodeCoordinatesWindow2D& w = Open(Frame({{1.0, 2}, {1.000001, 2}}));
    w.AcceptNodeCoordinates();
    Settle();
    EXPECT_TRUE(ui.events.empty());
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(host.items.ItemChecked("Coordinaten"));
    // A successful OK also enables the commands that build on the coordinates.
    for (const char* item :
         {"ToolButton7", "Controleplots1", "plotGeometrie1", "ToolButton5", "BerekeningStarten"})
      EXPECT_TRUE(host.items.ItemEnabled(item)) << item;
    EXPECT_TRUE(state.Display.CoordinatesEntered);
    EXPECT_EQ(job.NodeCountBeforeWalls, 2);
  }
  {
    ui.events.clear();
    NodeCoordinatesWindow2D& w = Open(Frame({{1, 2}, {1, 2}}));
    // With the check box off, the same two nodes that gave 508 above are accepted.
    w.CheckBox1()->setChecked(false);
    w.AcceptNodeCoordinates();
    Settle();
    EXPECT_TRUE(window.isNull());
  }
}

TEST_F(NodeWindowTest, YesMergesAndKeepsTheWindowOpen) {
  Job j = Frame({{0, 0}, {1, 0}, {0.0001, 0}, {1, 1}});
  j.BeamCount = 2;
  SetBeamArrayLengths(j);
  j.BeamNodes[0] = {1, 2};
  j.BeamNodes[1] = {3, 4};
  host.geometryOpen = true;
  NodeCoordinatesWindow2D& w = Open(std::move(j));
  // Make nodes 1 and 3 exactly equal so that the check offers the merge.
  job.NodeCoords[2] = {0.0, 0.0, 0.0};
  w.RefreshGrid();
  ui.answers = {Answer::Yes};
  w.AcceptNodeCoordinates();
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{505, 509}));
  EXPECT_EQ(job.NodeCount, 3);
  // Node 3 merges into node 1 and node 4 moves up to 3, so the second beam changes from {3, 4} to
  // {1, 3}.
  EXPECT_EQ(job.BeamNodes[1], (std::array<NodeNumber, 2>{1, 3}));
  EXPECT_FALSE(window.isNull());
  EXPECT_EQ(w.Grid().RowCount(), 4);
  EXPECT_EQ(w.Count()->Edit()->text(), "  3");
  // The open geometry window is closed and opened again once for the merge.
  EXPECT_EQ(host.Count("CloseGeometryWindow"), 1);
  EXPECT_EQ(host.Count("OpenGeometryWindow"), 1);
  EXPECT_EQ(job.NodeCountBeforeWalls, 3);
}

TEST_F(NodeWindowTest, OneNodeSetsTheCheckMarkThenAsksForTwo) {
  NodeCoordinatesWindow2D& w = Open(Frame({{0, 0}}));
  w.AcceptNodeCoordinates();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4381});
  // The check mark is set even though OK then stops at message 4381 and the window stays open.
  EXPECT_TRUE(host.items.ItemChecked("Coordinaten"));
  EXPECT_FALSE(window.isNull());
}

TEST_F(NodeWindowTest, WallsAreMeshedOncePerWallAndCountOnlyWhenAllMeshed) {
  // Each pass opens with a new job, so the flag seen at the end comes from that pass alone.
  for (bool allMeshed : {false, true}) {
    Job j = Frame({{0, 0}, {1, 0}});
    j.CalculateShearWalls = true;
    j.ShearWallCount = 2;
    mesher.walls.clear();
    mesher.answers = {WallMeshOutcome::Meshed,
                      allMeshed ? WallMeshOutcome::Meshed : WallMeshOutcome::NotAvailable};
    NodeCoordinatesWindow2D& w = Open(std::move(j));
    w.AcceptNodeCoordinates();
    Settle();
    // Both walls are meshed in order, once each; the flag needs Meshed from both.
    EXPECT_EQ(mesher.walls, (std::vector<int>{1, 2}));
    EXPECT_EQ(job.WallMeshesGenerated, allMeshed);
  }
}

TEST_F(NodeWindowTest, SpreadsheetCopyAndPaste) {
  NodeCoordinatesWindow2D& w = Open(Frame({{0, 0}, {1, 0}, {1, 2}}));
  Click(&w, "NaarExcel");
  EXPECT_TRUE(w.VanExcel()->isEnabled());
  EXPECT_EQ(link.calls.front(), "OpenSpreadsheetSheet " + Text(4396) + " 1");
  // Cells are keyed by row and column. Row 1 has the headings, so node n is in row n + 1, with x
  // in column 2 and y in column 3.
  EXPECT_EQ(std::get<std::string>(link.cells[{1, 2}]), Text(3121));
  Click(&w, "NaarExcel");
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4398});

  ui.events.clear();
  // This empties the x of nodes 2 and 3. The paste is then refused as a whole with 4390 and the
  // job keeps its three nodes.
  link.cells.erase({3, 2});
  link.cells.erase({4, 2});
  Click(&w, "VanExcel");
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4390});
  EXPECT_EQ(job.NodeCount, 3);

  ui.events.clear();
  link.cells[{3, 2}] = 4.0;
  link.cells[{4, 2}] = 5.0;
  // Row 5 is one row past the copied nodes, so the paste adds node 4 at (6, 7), with free
  // supports.
  link.cells[{5, 2}] = 6.0;
  link.cells[{5, 3}] = 7.0;
  Click(&w, "VanExcel");
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4391});
  EXPECT_EQ(job.NodeCount, 4);
  EXPECT_EQ(job.NodeCoords[3][0], 6.0);
  EXPECT_EQ(job.NodeCoords[3][1], 7.0);
  EXPECT_EQ(w.Count()->Edit()->text(), "  4");
  EXPECT_EQ(w.Grid().RowCount(), 5);
  EXPECT_EQ(job.NodeSupports[4][0], FreeMarker);

  // OK asks before the sheet closes with the window.
  ui.events.clear();
  ui.answers = {Answer::No};
  w.AcceptNodeCoordinates();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4397});
  EXPECT_FALSE(window.isNull());
}

TEST_F(NodeWindowTest, ThePaintedGridMarksTheSelectedNodeAndDropsBeep) {
  host.geometryOpen = true;
  NodeCoordinatesWindow2D& w = Open(Frame({{0, 0}, {1, 0}, {2, 3}}));
  w.StringGrid1()->SetCurrentCell(2, 3);
  EXPECT_EQ(host.markedNodes.back(), 3);
  // Row 3 is armed with its y cell current. Dropping on row 1 writes node 3's y, 3.000, into
  // Cell(2, 1), while the job still has 0 for node 1.
  w.Grid().Drag().Arm(w.Grid(), 3);
  EXPECT_TRUE(w.StringGrid1()->HintAt(0, 1).endsWith(TextQ(4451)));
  const int top = w.Grid().Undo().Top();
  w.StringGrid1()->DropAt(1);
  EXPECT_EQ(w.Grid().Cell(2, 1), "     3.000");
  EXPECT_EQ(job.NodeCoords[0][1], 0.0);  // drop only: the model waits
  EXPECT_EQ(ui.beepKinds, std::vector<MessageKind>{MessageKind::Information});
  // The drag hint is gone after the drop and the ordinary hint is back.
  EXPECT_EQ(w.StringGrid1()->HintAt(1, 1), TextQ(520));
  EXPECT_EQ(w.Grid().Undo().Top(), top);  // a drop records nothing
}

TEST_F(NodeWindowTest, GeneratorsRunFromTheGenerationButton) {
  NodeCoordinatesWindow2D& w = Open(Frame({{0, 0}, {1, 0}}));
  Click(&w, "BitBtn4");
  ASSERT_FALSE(nodeGenerationChoice.isNull());
  EXPECT_FALSE(w.BitBtn4()->isEnabled());
  EXPECT_TRUE(nodeGenerationChoice->windowFlags() & Qt::WindowStaysOnTopHint);
  nodeGenerationChoice->OpenChosenGenerator();
  ASSERT_FALSE(nodeStepGeneration2D.isNull());
  nodeStepGeneration2D->Edit("MaskEdit3")->setText("4");
  nodeStepGeneration2D->Edit("MaskEdit2")->setText("2.0");
  // The unit after the number is accepted. The fourth node lies at 2.0 + 3 * 0.5 = 3.5.
  nodeStepGeneration2D->Edit("MaskEdit4")->setText("0.5m");
  EXPECT_TRUE(nodeStepGeneration2D->GenerateNodesInSteps());
  Settle();
  EXPECT_TRUE(nodeStepGeneration2D.isNull());
  EXPECT_EQ(job.NodeCount, 4);
  EXPECT_EQ(job.NodeCoords[3][0], 3.5);
  EXPECT_EQ(w.Grid().Cell(1, 4), "     3.500");
  EXPECT_EQ(w.Count()->Edit()->text(), "  4");
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1126});
  ASSERT_FALSE(nodeGenerationChoice.isNull());
  nodeGenerationChoice->RadioButton2()->setChecked(true);
  nodeGenerationChoice->OpenChosenGenerator();
  ASSERT_FALSE(nodeArcGeneration.isNull());
  nodeArcGeneration->Edit("MaskEdit3")->setText("0");
  // A refused entry returns false with message 1009 and leaves the arc window open for the next
  // step.
  EXPECT_FALSE(nodeArcGeneration->GenerateNodesOnCircle());
  EXPECT_EQ(ui.events.back().textNo, 1009);
  // Closing the choice window takes the open arc window with it and enables the generation button
  // again.
  nodeGenerationChoice->close();
  Settle();
  EXPECT_TRUE(nodeGenerationChoice.isNull());
  EXPECT_TRUE(nodeArcGeneration.isNull());
  EXPECT_TRUE(w.BitBtn4()->isEnabled());
}

}  // namespace
}  // namespace quorv::input2d_test::node_coordinates_window_test

namespace quorv::input2d_test::node_coordinates_window_test {
namespace {

// The largest job fills every row of the grid (the fill's time is measured
// in bench/).
TEST_F(NodeWindowTest, LargestJobFillsEveryRow) {
  Job j;
  j.NodeCount = MaxNodeCount;
  SetNodeArrayLengths(j);
  // Node n + 1 gets x = n, so each row has its own value and the last of the 65535 nodes shows
  // 65534.000, which just fits the ten characters.
  for (int n = 0; n < MaxNodeCount; ++n) j.NodeCoords[n] = {double(n), 1.0, 0.0};
  NodeCoordinatesWindow2D& w = Open(std::move(j));
  EXPECT_EQ(w.Grid().RowCount(), MaxNodeCount + 1);
  EXPECT_EQ(w.StringGrid1()->item(1, 1)->text(), QString("     0.000"));
  EXPECT_EQ(w.StringGrid1()->item(MaxNodeCount, 1)->text(), QString(" 65534.000"));
}

}  // namespace
}  // namespace quorv::input2d_test::node_coordinates_window_test
