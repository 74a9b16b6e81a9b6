// The beam positions window and its generation and subdivision windows,
// driven offscreen with a recording host.
#include "input2d/ui/beam_positions_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "input_window_test_support.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "input2d/ui/beam_tool_windows.h"
#include "jobfile/spreadsheet_link.h"
#include "model/localized_texts.h"

namespace quorv::input2d_test::beam_positions_window_test {
namespace {

// Drives the beam positions window and its generation and subdivision windows on a job built in
// memory, with messages, menu items and spreadsheet cells recorded instead of shown. Frame builds
// the job, Open moves it into the fixture and fills the window, and the tests then type, click or
// call the window's methods and compare job, grid and message numbers. Answers are queued in
// ui.answers before the action that asks. Closing is checked after Settle, when the window
// pointers read null. Beams and nodes count from 1 in texts and boxes, but BeamNodes, PropertyRows
// and NodeCoords are indexed from 0.
class BeamHost : public RecordingInputHost {
 public:
  std::vector<int> markedBeams;
  void MarkBeamInGeometryWindow(int beam) override {
    if (geometryOpen) markedBeams.push_back(beam);
  }
};

// `nodes` nodes along X (1 m apart) and the beams given as node pairs.
Job Frame(int nodes, std::initializer_list<std::array<int, 2>> beams, bool in3D = false) {
  Job job;
  if (in3D) job.FrameMode = FrameMode3D;
  // Both counts are set before the arrays are sized, because the sizing functions get only the job
  // and have to find the counts there.
  job.NodeCount = nodes;
  job.BeamCount = static_cast<int>(beams.size());
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (int n = 0; n < nodes; ++n) job.NodeCoords[n] = {double(n), 0.0, 0.0};
  int b = 0;
  for (const auto& pair : beams) {
    job.BeamNodes[b] = {NodeNumber(pair[0]), NodeNumber(pair[1])};
    // The value tells which beam and column it came from: 37 is column 7 of beam 3. Later tests
    // use this to see whether a row moved along with its beam.
    for (int c = 0; c < PropertyColumns3D; ++c) job.BeamProps.PropertyRows[b][c] = 10.0 * (b + 1) + c;
    ++b;
  }
  return job;
}

class BeamWindowTest : public InputWindowTest<BeamPositionsWindow> {
 protected:
  BeamPositionsWindow& Open(Job j) {
    // The window works on the fixture's own job, so the tests read their results from there and
    // not from the job they passed in.
    job = std::move(j);
    state.Display.CoordinatesEntered = true;
    window = new BeamPositionsWindow(job, state, ui, beamHost, link);
    beamPositionsWindow = window;
    beamHost.PlaceChildWindow(window);
    window->Open();
    window->FillBeamGrid();
    return *window;
  }
  QLineEdit* EditCell(int col, int row) {
    window->StringGrid1()->SetCurrentCell(col, row);
    QLineEdit* editor = window->StringGrid1()->Editor();
    EXPECT_NE(editor, nullptr);
    return editor;
  }
  // Selecting the old text first makes the typing replace it. An empty text needs the Backspace,
  // as typing nothing would leave the old node in the cell.
  void TypeInto(int col, int row, const QString& text) {
    QLineEdit* editor = EditCell(col, row);
    editor->selectAll();
    if (text.isEmpty())
      Press(editor, Qt::Key_Backspace);
    else
      Type(editor, text);
  }

  BeamHost beamHost;
  MemorySpreadsheetLink link;
};

TEST_F(BeamWindowTest, JobWithoutBeamsGetsBeamOneAndCancelKeepsIt) {
  BeamPositionsWindow& w = Open(Frame(3, {}));
  EXPECT_EQ(job.BeamCount, 1);
  EXPECT_EQ(job.BeamNodes[0], (std::array<NodeNumber, 2>{1, 2}));
  EXPECT_EQ(w.Grid().Cell(0, 0), Text(2598));
  EXPECT_EQ(w.Grid().Cell(0, 1), "     1");
  EXPECT_EQ(w.Grid().Cell(2, 1), "         2");
  EXPECT_EQ(w.Count()->Edit()->text(), "  1");
  EXPECT_FALSE(beamHost.items.ItemEnabled("Liggingstaven"));
  EXPECT_TRUE(beamHost.items.ItemEnabled("plotStaafbelastingen1"));
  EXPECT_FALSE(w.VanExcel()->isEnabled());
  // Cancel goes back to the snapshot, and that already holds the preset beam from node 1 to node
  // 2. The count therefore stays 1 and does not return to 0.
  w.CancelChanges();
  Settle();
  EXPECT_TRUE(beamPositionsWindow.isNull());
  EXPECT_EQ(job.BeamCount, 1);
  EXPECT_EQ(job.BeamNodes[0], (std::array<NodeNumber, 2>{1, 2}));
  EXPECT_TRUE(beamHost.items.ItemEnabled("Liggingstaven"));
}

// A count typed into the box is taken on Return and on leaving it: the grid
// has that many rows at once and the box shows the grid's count.
TEST_F(BeamWindowTest, ATypedCountIsTakenOnReturnAndOnLeavingTheBox) {
  BeamPositionsWindow& w = Open(Frame(3, {{1, 2}}));
  TypeIntoBox(w.Count()->Edit(), "4");
  EXPECT_EQ(job.BeamCount, 4);
  // One heading row comes on top of the beams, so 4 beams make 5 rows.
  EXPECT_EQ(w.Grid().RowCount(), 5);
  EXPECT_EQ(w.Count()->Edit()->text().trimmed(), "4");
  TypeIntoBox(w.Count()->Edit(), "2", w.CheckBox1());
  EXPECT_EQ(job.BeamCount, 2);
  EXPECT_EQ(w.Grid().RowCount(), 3);
  EXPECT_EQ(w.Count()->Edit()->text().trimmed(), "2");
}

TEST_F(BeamWindowTest, FewerThanTwoNodesCancelsAndOpensTheNodeWindow) {
  // One node cannot carry a beam, so the window gives two messages, closes by itself and runs the
  // Coordinaten command.
  Open(Frame(1, {}));
  Settle();
  EXPECT_TRUE(beamPositionsWindow.isNull());
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4382, 4383}));
  EXPECT_EQ(beamHost.Count("RunMenuCommand(Coordinaten)"), 1);
  EXPECT_EQ(job.BeamCount, 1);  // the snapshot holds the preset beam
}

TEST_F(BeamWindowTest, TypedNodesAreClampedStoredAndUndone) {
  BeamPositionsWindow& w = Open(Frame(12, {{1, 2}, {2, 3}}));
  EditCell(2, 1);  // the first opening records nothing
  // Node 25 does not exist in a frame of 12 nodes, so both the cell and the job get 12.
  TypeInto(2, 2, "25");
  EXPECT_EQ(w.Grid().Cell(2, 2), "12");
  EXPECT_EQ(job.BeamNodes[1][1], 12);
  beamHost.geometryOpen = true;
  // One undo takes back the whole entry and returns to node 3 of the opening, not to the 2 that
  // stood there halfway through typing 25.
  Press(w.StringGrid1()->Editor(), Qt::Key_Z, "z", Qt::ControlModifier);
  EXPECT_EQ(job.BeamNodes[1][1], 3);
  EXPECT_EQ(beamHost.repaints, 1);  // undo repaints, typing does not
}

TEST_F(BeamWindowTest, OkReportsTheFirstBadNodeOnly) {
  struct Case {
    const char* name;
    std::array<int, 2> beam3;
    const char* typedI;  // typed into node I of beam 3 (null: as filled)
    int textNo;
    std::string text;
    int beeps;
  };
  AppSettings().SoundOnWarnings = true;
  // Beam 4 ends at node 0 and is wrong in both cases, but the check stops at beam 3. The sound is
  // switched on above, so the difference in beeps comes from the message itself.
  const Case cases[] = {
      {"equal nodes", {4, 4}, "4", 416, Text(416) + "  3" + Text(2610) + " (4)", 1},
      {"empty cell", {4, 5}, "", 4270, Text(4270) + " (<= 12)", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.events.clear();
    ui.beeps = 0;
    BeamPositionsWindow& w = Open(Frame(12, {{1, 2}, {2, 3}, {c.beam3[0], c.beam3[1]}, {5, 0}}));
    EditCell(1, 1);
    TypeInto(1, 3, c.typedI);
    w.AcceptBeamPositions();
    ASSERT_EQ(ui.TextNumbers(), std::vector<int>{c.textNo});  // beam 4's node 0 not reported
    EXPECT_EQ(ui.events[0].text, c.text);
    EXPECT_EQ(ui.beeps, c.beeps);
    EXPECT_FALSE(beamPositionsWindow.isNull());
    EXPECT_FALSE(beamHost.items.ItemChecked("Liggingstaven"));
    EXPECT_EQ(job.BeamCountBeforeWalls, 4);
    // A refused OK leaves the window open, so it is deleted here before the next case opens its
    // own.
    delete window.data();
    Settle();
  }
}

TEST_F(BeamWindowTest, OkWithoutChecksClosesAndStoresNodeZero) {
  BeamPositionsWindow& w = Open(Frame(12, {{1, 2}, {2, 3}}));
  EditCell(1, 1);
  TypeInto(2, 2, "");
  // With this box off OK skips the node checks. The emptied cell, which would otherwise give
  // message 4270, is stored as node 0.
  w.CheckBox1()->setChecked(false);
  w.AcceptBeamPositions();
  Settle();
  EXPECT_TRUE(beamPositionsWindow.isNull());
  EXPECT_EQ(job.BeamNodes[1][1], 0);
  EXPECT_TRUE(beamHost.items.ItemChecked("Liggingstaven"));
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(BeamWindowTest, DuplicateBeamsAreOfferedForRemoval) {
  // Beams 2 and 5 join nodes 1 and 3 in opposite directions, which still counts as a duplicate.
  // The point loads stand on beams 5 and 4, so removing beam 5 has to drop the first load and keep
  // the second.
  Job j = Frame(6, {{1, 2}, {1, 3}, {2, 3}, {3, 4}, {3, 1}});
  j.PointLoadCounts[0] = 2;
  j.PointLoads[0].resize(2);
  j.PointLoads[0].Beam = {5, 4};
  BeamPositionsWindow& w = Open(std::move(j));
  const std::string question = Text(347) + "2" + Text(1564) + "5" + Text(2616) + "5" + Text(2621);
  ui.answers = {Answer::No};
  w.AcceptBeamPositions();
  ASSERT_EQ(ui.TextNumbers(), std::vector<int>{347});
  EXPECT_EQ(ui.events[0].text, question);
  Settle();
  EXPECT_TRUE(beamPositionsWindow.isNull());  // No: OK goes on and closes

  ui.events.clear();
  beamHost.items.SetItemChecked("Liggingstaven", false);
  Job k = Frame(6, {{1, 2}, {1, 3}, {2, 3}, {3, 4}, {3, 1}});
  k.PointLoadCounts[0] = 2;
  k.PointLoads[0].resize(2);
  k.PointLoads[0].Beam = {5, 4};
  BeamPositionsWindow& v = Open(std::move(k));
  ui.answers = {Answer::Yes};
  v.AcceptBeamPositions();
  // After a Yes the window stays open with the shortened grid and the menu item unchecked; it
  // takes a second OK to close.
  Settle();
  ASSERT_FALSE(beamPositionsWindow.isNull());
  EXPECT_EQ(job.BeamCount, 4);
  EXPECT_EQ(job.PointLoadCounts[0], 1);
  // The load on beam 4 has moved up to the first place. Its beam number stays 4, as only beams
  // above the removed one are renumbered.
  EXPECT_EQ(job.PointLoads[0].Beam[0], 4);
  EXPECT_EQ(v.Grid().RowCount(), 5);
  EXPECT_EQ(v.Count()->Edit()->text(), "  4");
  EXPECT_FALSE(beamHost.items.ItemChecked("Liggingstaven"));
  EXPECT_EQ(job.BeamCountBeforeWalls, 0);  // not set after a duplicate removal
  ui.events.clear();
  v.AcceptBeamPositions();  // the second OK finds nothing more
  Settle();
  EXPECT_TRUE(beamPositionsWindow.isNull());
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(BeamWindowTest, InsertBoxRefusesOutOfRangeAndAppendsOrInserts) {
  BeamPositionsWindow& w = Open(Frame(4, {{1, 2}, {2, 3}, {3, 4}}));
  // With three beams a new one can go in at 1 to 4, where 4 appends. So 0, 5 and an empty text are
  // refused.
  for (const char* text : {"0", "5", ""}) {
    ui.events.clear();
    w.InsertBeamAt(text);
    EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4415}) << text;
    EXPECT_EQ(job.BeamCount, 3);
  }
  QLineEdit* box = w.ComboBox1()->lineEdit();
  box->setFocus();
  box->clear();
  Type(box, "4");
  Press(box, Qt::Key_Return);
  EXPECT_EQ(job.BeamCount, 4);
  EXPECT_EQ(job.BeamNodes[3], (std::array<NodeNumber, 2>{1, 1}));
  w.InsertBeamAt("  2");
  EXPECT_EQ(job.BeamCount, 5);
  // The former beam 2, from node 2 to node 3, has moved down to row 3. The new beam is in row 2
  // and is highlighted there.
  EXPECT_EQ(w.Grid().Cell(1, 3), "         2");
  EXPECT_EQ(w.StringGrid1()->highlightRow, 2);
  // The insert box offers one number more than there are beams, for appending, while the remove
  // box offers just the five beams.
  EXPECT_EQ(w.ComboBox1()->count(), 6);
  EXPECT_EQ(w.ComboBox2()->count(), 5);
}

TEST_F(BeamWindowTest, RemoveBoxMarksAsksAndRemoves) {
  BeamPositionsWindow& w = Open(Frame(4, {{1, 2}, {2, 3}, {3, 4}}));
  beamHost.geometryOpen = true;
  ui.answers = {Answer::No};
  // The beam is marked in the geometry window even though the answer is No.
  w.RemoveBeamAt("2");
  EXPECT_EQ(job.BeamCount, 3);
  EXPECT_EQ(ui.events.back().text, Text(347) + "2" + Text(2620));
  EXPECT_EQ(beamHost.markedBeams, std::vector<int>{2});
  ui.events.clear();
  w.RemoveBeamAt("7");  // outside 1 .. BeamCount: nothing at all
  w.RemoveBeamAt("");
  EXPECT_TRUE(ui.events.empty());
  ui.answers = {Answer::Yes};
  w.RemoveBeamAt("2");
  EXPECT_EQ(job.BeamCount, 2);
  EXPECT_EQ(w.Grid().RowCount(), 3);
  EXPECT_EQ(w.Grid().Cell(0, 2), "     2");
  // The former beam 3, from node 3 to node 4, now bears number 2.
  EXPECT_EQ(w.Grid().Cell(1, 2), "         3");
  EXPECT_EQ(w.ComboBox2()->count(), 2);
}

// The beams of the opening stay themselves through insertions, deletions
// and a split: OK and node edits give the defaults of a new beam only to
// beams that are new.
TEST_F(BeamWindowTest, BeamsOfTheOpeningKeepTheirDataAfterInsertionAndDeletion) {
  Job j = Frame(4, {{1, 2}, {2, 3}, {3, 4}});
  j.BeamEndStiffness2D[2].FlexuralJ = 0.0;  // a hinge at J of beam 3
  // Prismatic is indexed by beam number from 1, the end stiffnesses and property rows from 0. Beam
  // 3 is therefore element 3 here and element 2 in the line above.
  j.BeamProps.Prismatic[3] = false;
  BeamPositionsWindow& w = Open(std::move(j));
  w.InsertBeamAt("1");
  ASSERT_EQ(job.BeamCount, 4);
  // The inserted beam starts with nodes 1 and 1, which OK would refuse as equal. Typing 3 makes it
  // a beam from node 1 to node 3, which no other beam joins.
  TypeInto(2, 1, "3");
  TypeInto(2, 4, "4");  // the former beam 3, typed over with its own node
  w.AcceptBeamPositions();
  Settle();
  EXPECT_TRUE(beamPositionsWindow.isNull());
  EXPECT_EQ(job.BeamEndStiffness2D[3].FlexuralJ, 0.0);
  EXPECT_FALSE(job.BeamProps.Prismatic[4]);
  // 30 is 10 * 3 + 0, the first property of the former beam 3, now beam 4.
  EXPECT_EQ(job.BeamProps.PropertyRows[3][0], 30.0);

  // Deleting beam 1 and adding one by the count box: the new beam takes the
  // section of the last beam of the opening, now beam 2.
  BeamPositionsWindow& again = Open(Frame(4, {{1, 2}, {2, 3}, {3, 4}}));
  ui.answers = {Answer::Yes};
  again.RemoveBeamAt("1");
  ASSERT_EQ(job.BeamCount, 2);
  again.AddBeam();
  ASSERT_EQ(job.BeamCount, 3);
  for (int c = 0; c < 8; ++c) EXPECT_EQ(job.BeamProps.PropertyRows[2][c], 30.0 + c) << c;
  EXPECT_EQ(job.BeamNodes[2], (std::array<NodeNumber, 2>{1, 1}));
}

TEST_F(BeamWindowTest, LooseNodesAreOfferedAndTheirDataMoves) {
  Job j = Frame(6, {{1, 2}, {2, 5}, {5, 6}});
  // Nodes 3 and 4 belong to no beam, so node 5 will become node 3. Its data lies at different
  // places: element 5 of the supports, element 4 of the masses and 3 * 4 + 1 of the loads, which
  // have three numbers per node.
  j.NodeSupports[5] = {0, 0, FreeMarker, 0, 0, 0};
  j.NodeSupports[3][0] = 0.0;  // a loose node with a support is still offered
  j.NodalLoads[0][3 * 4 + 1] = -8.0;
  j.NodeMasses[4] = {2.0, 0.5, 0, 0};
  BeamPositionsWindow& w = Open(std::move(j));
  ui.answers = {Answer::Yes, Answer::Yes};
  w.RemoveLooseNodes();
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{1529, 1529}));
  EXPECT_EQ(ui.events[0].text, Text(1529) + "3" + Text(2617));
  EXPECT_EQ(ui.events[1].text, Text(1529) + "3" + Text(2617));  // node 4 now bears 3
  EXPECT_EQ(job.NodeCount, 4);
  EXPECT_EQ(job.NodeSupports[3][0], 0.0);
  EXPECT_EQ(job.NodeSupports[3][2], FreeMarker);
  EXPECT_EQ(job.NodalLoads[0][3 * 2 + 1], -8.0);
  EXPECT_EQ(job.NodeMasses[2][0], 2.0);
  // The beam from node 2 to node 5 now ends at node 3, and the last beam runs from node 3 to node
  // 4.
  EXPECT_EQ(job.BeamNodes[1], (std::array<NodeNumber, 2>{2, 3}));
  EXPECT_EQ(w.Grid().Cell(2, 3), "         4");
  ui.events.clear();
  w.RemoveLooseNodes();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{2618});
}

TEST_F(BeamWindowTest, CountBoxKeepsLowersAndRaises) {
  BeamPositionsWindow& w = Open(Frame(5, {{1, 2}, {2, 3}, {3, 4}}));
  w.ApplyBeamCount(false);
  EXPECT_EQ(job.BeamCount, 3);
  w.Count()->Edit()->setText("2");
  w.ApplyBeamCount(true);
  EXPECT_EQ(job.BeamCount, 2);
  w.Count()->Edit()->setText("4");
  w.ApplyBeamCount(true);
  EXPECT_EQ(job.BeamCount, 4);
  // Rows beyond the grid read as node 0, made node 1; properties from the last beam.
  EXPECT_EQ(job.BeamNodes[3], (std::array<NodeNumber, 2>{1, 1}));
  // 37 is 10 * 3 + 7, the section of beam 3 of the opening, although the count was lowered to 2 in
  // between; the section of beam 2 would give 27.
  EXPECT_EQ(job.BeamProps.PropertyRows[3][7], 37.0);
  EXPECT_EQ(job.BeamProps.PropertyRows[3][8], 0.0);
  EXPECT_TRUE(job.BeamPlotState3D[3].Visible);
  // A count this large is refused with a message, and the job keeps its four beams.
  w.Count()->Edit()->setText("70000");
  w.ApplyBeamCount(true);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{9600});
  EXPECT_EQ(job.BeamCount, 4);
  Click(&w, "SpinButton1Up");
  EXPECT_EQ(job.BeamCount, 5);
  EXPECT_EQ(w.Grid().RowCount(), 6);
}

TEST_F(BeamWindowTest, ThreeDRowsKeepTheirWidthsThroughEveryAction) {
  Job j = Frame(5, {{1, 2}, {2, 3}, {3, 4}}, true);
  j.EccentricConnections3D = true;
  j.BeamEccentricities[2] = {1, 2, 3, 4, 5, 6};
  BeamPositionsWindow& w = Open(std::move(j));
  // The insertion makes the former beam 1 beam 2, which is then removed. The former beam 3 moves
  // to 4 and back to 3, and has to bring along every property column and all six eccentricities.
  w.InsertBeamAt("1");
  ui.answers = {Answer::Yes};
  w.RemoveBeamAt("2");
  EXPECT_EQ(job.BeamCount, 3);
  for (int c = 0; c < PropertyColumns3D; ++c) EXPECT_EQ(job.BeamProps.PropertyRows[2][c], 30.0 + c);
  EXPECT_EQ(job.BeamEccentricities[2], (std::array<double, 6>{1, 2, 3, 4, 5, 6}));
}

TEST_F(BeamWindowTest, CancelGivesBackTheJobOfTheOpening) {
  Job j = Frame(6, {{1, 2}, {2, 3}, {3, 1}, {3, 4}});
  j.PointLoadCounts[0] = 1;
  j.PointLoads[0].resize(1);
  j.PointLoads[0].Beam = {2};
  j.NodeCoords[5] = {9.0, 0.0, 0.0};
  BeamPositionsWindow& w = Open(std::move(j));
  const Job opening = w.Snapshot();
  w.InsertBeamAt("2");
  // One answer for the beam, one for each of the two loose nodes and one for the split.
  ui.answers = {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes};
  // The insertion at 2 moved the loaded beam from 2 to 3.
  w.RemoveBeamAt("3");   // the beam with the point load
  w.RemoveLooseNodes();  // nodes 5 and 6
  w.OpenBeamSubdivision();
  ASSERT_FALSE(StaafDelen.isNull());
  StaafDelen->Edit1()->setText("0.5");
  StaafDelen->DivideBeam();
  Click(&w, "NaarExcel");
  // Beam b has sheet row b + 1, with its nodes in columns 2 and 3. After the split there are five
  // beams, so row 6 holds the last one.
  link.cells[{6, 2}] = 1.0;
  link.cells[{6, 3}] = 3.0;
  Click(&w, "VanExcel");
  // Without a real change in between, the comparison after the cancel would prove nothing.
  EXPECT_NE(job, opening);
  w.CancelChanges();
  Settle();
  EXPECT_TRUE(beamPositionsWindow.isNull());
  EXPECT_TRUE(StaafDelen.isNull());
  EXPECT_EQ(job, opening);
}

TEST_F(BeamWindowTest, HoverHintShowsTheLengthOverTheNumberColumn) {
  Job j = Frame(3, {{1, 2}, {1, 3}, {0, 2}});
  j.EccentricConnectionsPresent = true;
  j.StaticCalculation = false;  // the offsets count all the same
  j.BeamEccentricities[1] = {0, 0, 0.5, 0, 0, 0};
  BeamPositionsWindow& w = Open(std::move(j));
  // Nodes 1 and 3 lie 2 m apart, and the offset of 0.5 along X at node J makes that 2.5.
  EXPECT_EQ(w.CellHint(0, 2), TextQ(2619) + "2 =   2.500");
  EXPECT_EQ(w.CellHint(1, 2), TextQ(513));
  EXPECT_EQ(w.CellHint(0, 0), TextQ(513));
  // Beam 3 starts at node 0, so it has no length to show and gets no hint.
  EXPECT_FALSE(w.CellHint(0, 3).has_value());
}

TEST_F(BeamWindowTest, SpreadsheetLayoutAndPaste) {
  BeamPositionsWindow& w = Open(Frame(5, {{1, 2}, {2, 3}}));
  Click(&w, "NaarExcel");
  EXPECT_TRUE(w.VanExcel()->isEnabled());
  EXPECT_EQ(link.calls.front(), "OpenSpreadsheetSheet " + Text(4389) + " 1");
  EXPECT_EQ(std::get<std::string>(link.cells[{1, 1}]), Text(2292));
  EXPECT_EQ(std::get<std::string>(link.cells[{1, 3}]), Text(865));
  for (const std::string& call : link.calls) {
    EXPECT_EQ(call.find("SetRangeNumberFormat"), std::string::npos);
    EXPECT_EQ(call.find("SetColumnWidth"), std::string::npos);
  }

  // A number too large, a text and a fraction are each refused with the same message. One bad cell
  // stops the whole paste, so the job must equal this copy every time.
  const Job before = job;
  for (const SpreadsheetValue& bad : {SpreadsheetValue(70000.0), SpreadsheetValue(std::string("x")),
                                     SpreadsheetValue(2.5)}) {
    ui.events.clear();
    link.cells[{3, 3}] = bad;
    Click(&w, "VanExcel");
    EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4400});
    EXPECT_EQ(job, before);
  }
  ui.events.clear();
  link.cells[{3, 3}] = 4.0;
  // A third filled row below the two beams adds a beam: the paste takes the count from the sheet.
  link.cells[{4, 2}] = 4.0;
  link.cells[{4, 3}] = 5.0;
  Click(&w, "VanExcel");
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4391});
  EXPECT_EQ(job.BeamCount, 3);
  EXPECT_EQ(job.BeamNodes[2], (std::array<NodeNumber, 2>{4, 5}));
  // The paste writes narrower texts than the filling of the grid does: four characters for the
  // beam number here, against six there.
  EXPECT_EQ(w.Grid().Cell(0, 3), "   3");
  EXPECT_EQ(w.Grid().Cell(1, 3), "  4");

  ui.events.clear();
  // With column 2 empty in all three rows there is no beam to read, and the message differs from
  // the one for a bad cell.
  for (int r = 2; r <= 4; ++r) link.cells.erase({r, 2});
  Click(&w, "VanExcel");
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4390});
}

TEST_F(BeamWindowTest, GenerationWindowWritesNodeSeriesAndStaysOpen) {
  BeamPositionsWindow& w = Open(Frame(20, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}));
  Click(&w, "BitBtn4");
  ASSERT_FALSE(beamGeneration.isNull());
  EXPECT_FALSE(w.BitBtn4()->isEnabled());
  EXPECT_EQ(beamGeneration->MaskEdit(2)->text(), "  5");
  beamGeneration->MaskEdit(3)->setText("11");
  beamGeneration->RadioButton2()->setChecked(true);
  beamGeneration->GenerateBeamSeries();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1212});
  for (int b = 0; b < 5; ++b) EXPECT_EQ(job.BeamNodes[b][1], 11 + b);
  EXPECT_EQ(job.BeamNodes[4][0], 5);
  EXPECT_EQ(w.Grid().Cell(2, 5), "        15");
  ASSERT_FALSE(beamGeneration.isNull());
  beamGeneration->close();
  Settle();
  EXPECT_TRUE(beamGeneration.isNull());
  EXPECT_TRUE(w.BitBtn4()->isEnabled());
}

class SubdivisionTest : public BeamWindowTest {
 protected:
  // A 2D job of `beams` beams, beam 1 from (0, 0) to (4, 3).
  TStaafDelen& OpenSubdivision(int beams = 1) {
    // The beam list of Frame is fixed when compiling, so the job starts without beams and gets its
    // count and beam arrays afterwards. All beams then join nodes 1 and 2.
    Job j = Frame(beams + 1, {});
    j.BeamCount = beams;
    SetBeamArrayLengths(j);
    // The length becomes the square root of 4 * 4 + 3 * 3, which is 5.
    j.NodeCoords[1] = {4.0, 3.0, 0.0};
    for (int b = 0; b < beams; ++b) j.BeamNodes[b] = {1, 2};
    Open(std::move(j));
    window->OpenBeamSubdivision();
    EXPECT_FALSE(StaafDelen.isNull());
    return *StaafDelen;
  }
};

TEST_F(SubdivisionTest, LengthBoundAndSplit) {
  AppSettings().ScientificFormat = false;
  TStaafDelen& s = OpenSubdivision();
  EXPECT_EQ(s.LengthLabel()->text(), TextQ(380) + ":  5.000");
  EXPECT_EQ(s.NodeLabel()->text(), TextQ(4482) + "  1");
  ui.answers = {Answer::Yes};
  // The distance has to be less than the length, so 5 itself is refused even after a Yes.
  s.Edit1()->setText("5");
  s.DivideBeam();
  EXPECT_EQ(ui.events.back().text, Text(4487) + " (<   5.000)");
  EXPECT_EQ(job.BeamCount, 1);

  ui.answers = {Answer::No};
  s.Edit1()->setText("2.5");
  s.DivideBeam();
  EXPECT_EQ(job.BeamCount, 1);
  ui.answers = {Answer::Yes};
  s.DivideBeam();
  EXPECT_EQ(job.BeamCount, 2);
  // 2.5 is half of 5, so the new node 3 lies halfway between (0, 0) and (4, 3).
  EXPECT_DOUBLE_EQ(job.NodeCoords[2][0], 2.0);
  EXPECT_DOUBLE_EQ(job.NodeCoords[2][1], 1.5);
  EXPECT_EQ(window->Grid().RowCount(), 3);
  EXPECT_EQ(window->Count()->Edit()->text(), "  2");
  EXPECT_EQ(s.TotalLabel()->text(), TextQ(1097) + "  2");
  EXPECT_EQ(s.ComboBox1()->count(), 2);
}

TEST_F(SubdivisionTest, TaperedPartStaysTaperedThroughOk) {
  TStaafDelen& s = OpenSubdivision();
  job.BeamProps.Prismatic[1] = false;
  job.BeamProps.PropertyRows[0][PropVi] = 0.4;
  job.BeamProps.PropertyRows[0][PropVj] = 0.9;
  ui.answers = {Answer::Yes};
  s.Edit1()->setText("2");
  s.DivideBeam();
  ASSERT_EQ(job.BeamCount, 2);
  // OK gives new beams their defaults. The part split off has a new number but must not count as
  // new, or it would lose its taper here.
  window->AcceptBeamPositions();
  Settle();
  EXPECT_FALSE(job.BeamProps.Prismatic[2]);
  // Height 0.4 + 0.5 * 2 / 5 = 0.6 at the new node, 0.9 at the former node J.
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[1][PropVi], 0.6);
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[1][PropVj], 0.9);
}

TEST_F(SubdivisionTest, RefusalsLeaveTheJobAlone) {
  TStaafDelen& s = OpenSubdivision(5);
  const Job before = job;
  struct Case {
    const char* distance;
    int textNo;
  };
  // The question comes first and the distance is checked after the Yes. A text that is no number
  // gives 4488, a number that is not above zero 4486.
  for (const Case& c : {Case{"", 4488}, Case{"-1", 4486}, Case{"0", 4486}, Case{"1e", 4488}}) {
    ui.events.clear();
    ui.answers = {Answer::Yes};
    s.Edit1()->setText(c.distance);
    s.DivideBeam();
    EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{2209, c.textNo})) << c.distance;
  }
  ui.events.clear();
  // There are five beams, so 9 is refused as soon as it is entered. The valid distance that
  // follows must not split anything either.
  s.ComboBox1()->setEditText("9");
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4494});
  ui.answers = {Answer::Yes};
  s.Edit1()->setText("1");
  s.DivideBeam();
  EXPECT_EQ(job, before);
}

TEST_F(SubdivisionTest, EccentricEndsSetTheBound) {
  AppSettings().ScientificFormat = false;
  Job j = Frame(2, {{1, 2}});
  j.NodeCoords[1] = {4.0, 0.0, 0.0};
  j.EccentricConnectionsPresent = true;
  j.BeamEccentricities[0] = {1, 0, -1, 0, 0, 0};
  Open(std::move(j));
  window->OpenBeamSubdivision();
  ASSERT_FALSE(StaafDelen.isNull());
  EXPECT_EQ(StaafDelen->LengthLabel()->text(), TextQ(380) + ":  2.000");
}

}  // namespace
}  // namespace quorv::input2d_test::beam_positions_window_test
