// The 3D node coordinates window and its generator, driven offscreen with a
// recording host, a recording 3D-window link and the in-memory spreadsheet.
#include "input3d/ui/node_coordinates_window_3d.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "input3d_test_support.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "input2d/ui/node_coordinates_window.h"
#include "jobfile/spreadsheet_link.h"
#include "model/localized_texts.h"

namespace quorv::input3d_test::node_coordinates_window_3d_test {
namespace {

// Each test moves a job into the fixture, opens the window on it and then acts through its widgets
// or public methods. The outcome is read from the shared job, the recorded questions and texts in
// ui, the menu items and calls in host, and the calls on the 3D link. Answers must be queued in ui
// before the step that asks for them. Closing takes effect after Settle, so a closed window is
// checked through the guarded pointer and not through the reference Open returned.
class NodeWindow3DTest : public input2d_test::InputWindowTest<NodeCoordinatesWindow3D> {
 protected:
  // The base setup comes first, since the settings and the menu item are changed on top of it. A
  // checked "Coordinaten" item stands for confirmed coordinates: the window then leaves the
  // supports as they are. A test that wants the unconfirmed opening unchecks it before calling
  // Open.
  void SetUp() override {
    InputWindowTest::SetUp();
    AppSettings().NumericPlusGraphic = false;
    AppSettings().SoundOnWarnings = false;
    host.items.SetItemChecked("Coordinaten", true);
  }
  void TearDown() override {
    // A generator still open at the end of a test is deleted at once, so that the global pointer
    // does not carry it into the next test.
    if (nodeStepGeneration3D) delete nodeStepGeneration3D.data();
    InputWindowTest::TearDown();
  }
  // The job is moved into the member before the window is built, because window and tests work on
  // that same object. The global pointer and the place in the host are set before FormCreate runs,
  // and the grid is filled last. Calling it again replaces both job and window, so a loop has to
  // close the previous window first.
  NodeCoordinatesWindow3D& Open(Job j) {
    job = std::move(j);
    window = new NodeCoordinatesWindow3D(job, state, ui, host, link);
    nodeCoordinates3D = window;
    host.PlaceChildWindow(window);
    window->FormCreate();
    FillCoordinateGrid(job, host);
    return *window;
  }
  // Selecting a cell is what opens its editor. Row 0 holds the headers and column 0 the node
  // numbers, so column 3 in row 2 is the z of node 2, NodeCoords[1][2].
  QLineEdit* EditCell(int col, int row) {
    window->StringGrid1()->SetCurrentCell(col, row);
    QLineEdit* editor = window->StringGrid1()->Editor();
    EXPECT_NE(editor, nullptr);
    return editor;
  }
  // Five nodes with beams 1-3 and 4-5; node n has supports, loads in both
  // cases and a mass that tell it apart, and node 4 is a spring node.
  static Job FiveNodes() {
    Job j = Frame3D({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, 2);
    j.BeamCount = 2;
    SetBeamArrayLengths(j);
    j.BeamNodes[0] = {1, 3};
    j.BeamNodes[1] = {4, 5};
    for (int n = 1; n <= 5; ++n) {
      // Supports are indexed from 1, while coordinates and masses start at 0. Mixing the two would
      // make a shifted node look right in one array and wrong in the other.
      j.NodeSupports[static_cast<std::size_t>(n)] = {n * 0.1, 0, 0, FreeMarker, FreeMarker, FreeMarker};
      // Each node has six load entries and the third is used here. Node 3 has index 6 * 2 + 2 =
      // 14, with -3 in the first case and -13 in the second, so a mix-up of nodes or cases shows.
      for (int c = 0; c < 2; ++c) j.NodalLoads[static_cast<std::size_t>(c)][6 * (n - 1) + 2] = -n - 10.0 * c;
      j.NodeMasses[static_cast<std::size_t>(n - 1)] = {n * 100.0, 0, 0, 0};
    }
    j.SpringNodeCount = 1;
    j.SpringNodes.resize(1);
    j.SpringNodes.Nodes[1] = 4;
    j.SpringNodes.Constants[1][1] = 1234.0;
    // Frame3D copied the supports while they were still free, so the copy is renewed after the
    // loop has set them.
    j.CalcSupports = j.NodeSupports;
    return j;
  }

  ScopedView3D view;
  MemorySpreadsheetLink link;
};

// A count typed into the box is taken on Return and on leaving it: the grid
// has that many rows at once and the box shows the grid's count.
TEST_F(NodeWindow3DTest, ATypedCountIsTakenOnReturnAndOnLeavingTheBox) {
  NodeCoordinatesWindow3D& w = Open(FiveNodes());
  w.show();
  input2d_test::TypeIntoBox(w.Count()->Edit(), "7");
  EXPECT_EQ(job.NodeCount, 7);
  EXPECT_EQ(w.Grid().RowCount(), 8);
  EXPECT_EQ(w.Count()->Edit()->text().trimmed(), "7");
  // Moving the focus to the check box applies the count without Return. Going from 7 to 6 drops
  // the last node, so node 5 must still be at x = 4 after both changes.
  input2d_test::TypeIntoBox(w.Count()->Edit(), "6", w.CheckBox1());
  EXPECT_EQ(job.NodeCount, 6);
  EXPECT_EQ(w.Grid().RowCount(), 7);
  EXPECT_EQ(w.Count()->Edit()->text().trimmed(), "6");
  EXPECT_EQ(job.NodeCoords[4][0], 4.0);
}

// The job comes in with no nodes and the window raises it to one. The unit system {false, 2} is
// what puts "[ft]" in the header of the coordinate columns.
TEST_F(NodeWindow3DTest, OpeningAnEmptyJobShowsOneFreeNodeAndTheHeaders) {
  host.items.SetItemChecked("Coordinaten", false);
  Job j;
  j.FrameMode = FrameMode3D;
  j.UnitSystem = {false, 2};
  NodeCoordinatesWindow3D& w = Open(std::move(j));
  EXPECT_EQ(job.NodeCount, 1);
  EXPECT_EQ(w.NodeCountAtOpen(), 1);
  EXPECT_EQ(w.windowTitle(), TextQ(3881));
  EXPECT_EQ(w.Grid().RowCount(), 2);
  EXPECT_EQ(w.Grid().Cell(0, 0), Text(501));
  EXPECT_EQ(w.Grid().Cell(3, 0), Text(504) + "[ft]");
  // Texts are padded on the left to a fixed width: six characters for the node number, ten with
  // three decimals for a coordinate and three for the count box. The comparisons include the
  // spaces.
  EXPECT_EQ(w.Grid().Cell(0, 1), "     1");
  EXPECT_EQ(w.Grid().Cell(3, 1), "     0.000");
  EXPECT_EQ(w.Count()->Edit()->text(), "  1");
  EXPECT_EQ(w.ComboBox2()->count(), 1);
  // The insert box lists one number more than there are nodes, because a node may also be appended
  // behind the last one.
  EXPECT_EQ(w.ComboBox1()->count(), 2);
  for (int d = 0; d < 6; ++d) EXPECT_EQ(job.NodeSupports[1][static_cast<std::size_t>(d)], FreeMarker);
  EXPECT_FALSE(host.items.ItemEnabled("Coordinaten"));
  // Pasting stays disabled until the window has made a sheet with NaarExcel.
  EXPECT_FALSE(w.VanExcel()->isEnabled());
  EXPECT_TRUE(w.BitBtn4()->isEnabled());
  auto* undo = w.findChild<QPushButton*>("UndoButton");
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_EQ(undo->toolTip(), TextQ(4349) + " (cltr-Z)");
  EXPECT_EQ(w.findChild<QPushButton*>("RedoButton")->toolTip(), TextQ(4348) + " (cltr-Y)");
}

// The number of child windows includes the new one. With the setting off one other child is enough
// to close the rest, with it on three may stay and the fourth closes them, and a running wizard
// keeps them all. Text 423 goes with closing, and the beep also needs the sound setting.
TEST_F(NodeWindow3DTest, ChildWindowRule) {
  struct Case {
    const char* what;
    bool graphic;
    bool sound;
    int children;
    bool wizard;
    bool closes;
  };
  const Case cases[] = {
      {"setting off, one other child", false, true, 2, false, true},
      {"setting on: limit 3", true, false, 3, false, false},
      {"setting on, a fourth child", true, false, 4, false, true},
      {"a wizard runs", false, true, 4, true, false},
  };
  for (const Case& c : cases) {
    AppSettings().NumericPlusGraphic = c.graphic;
    AppSettings().SoundOnWarnings = c.sound;
    host.items.childWindows = c.children;
    host.calls.clear();
    state.Display.ContinuousBeamWizardOn = c.wizard;
    // A fresh recorder per row keeps the texts and beeps of the previous row out of the counts.
    ui = RecordingUserInterface();
    Open(Frame3D({{0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(host.Count("CloseChildWindowsExcept"), c.closes ? 1 : 0) << c.what;
    EXPECT_EQ(ui.TextNumbers(), c.closes ? std::vector<int>{423} : std::vector<int>{}) << c.what;
    EXPECT_EQ(ui.beeps, c.closes && c.sound ? 1 : 0) << c.what;
    if (c.closes) {
      EXPECT_EQ(host.kept, window.data());
    }
    // The window must be gone before the next row opens its own on the same fixture members.
    window->CloseForReplacement();
    Settle();
  }
}

TEST_F(NodeWindow3DTest, KeystrokesStoreRescaleAndTestCoincidence) {
  view.link.open = true;
  state.Display.CoordinatesEntered = true;
  NodeCoordinatesWindow3D& w = Open(Frame3D({{0, 0, 0}, {10, 0, 0}, {5, 5, 0}}));
  EditCell(1, 1);  // the opening when the grid takes the focus only arms
  EXPECT_EQ(w.Grid().Undo().Top(), 0);
  QLineEdit* editor = EditCell(3, 2);
  editor->selectAll();
  view.link.calls.clear();
  // The letter is filtered out while typing, so "2x.5" leaves 2.5. The job follows the keystrokes,
  // without Return or leaving the cell.
  Type(editor, "2x.5");
  EXPECT_EQ(editor->text(), "2.5");
  EXPECT_EQ(job.NodeCoords[1][2], 2.5);
  EXPECT_GE(view.link.Count("Rescale"), 1);
  // Each rescale has to be paired with a call that keeps the view centre, or the picture would
  // jump while the user types.
  EXPECT_EQ(view.link.Count("KeepViewCentre"), view.link.Count("Rescale"));
  EXPECT_TRUE(state.Display.CoordinatesEntered);
  // All the keystrokes in one cell form a single undo step, so one Ctrl-Z brings back the 0 from
  // before the edit.
  EXPECT_EQ(w.Grid().Undo().Top(), 1);
  Press(editor, Qt::Key_Z, "z", Qt::ControlModifier);
  EXPECT_EQ(job.NodeCoords[1][2], 0.0);
  // Node 3 typed onto node 1: coincident at once, without a question.
  editor = EditCell(1, 3);
  editor->selectAll();
  Type(editor, "0");
  editor = EditCell(2, 3);
  editor->selectAll();
  Type(editor, "0");
  // After the first edit node 3 is at (0, 5, 0), which is still free. The second puts it on node 1
  // at the origin, and the flag drops during typing with no question asked.
  EXPECT_FALSE(state.Display.CoordinatesEntered);
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(view.link.calls.back(), "Rescale");
  w.StringGrid1()->SetCurrentCell(1, 2);
  // Moving to another row marks that row's node in the 3D window.
  EXPECT_EQ(view.link.calls.back(), "MarkNode 2");
}

TEST_F(NodeWindow3DTest, CountBox) {
  view.link.open = true;
  NodeCoordinatesWindow3D& w =
      Open(Frame3D({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}}));
  QLineEdit* box = w.Count()->Edit();
  // The old text is selected first so that typing replaces it, and Return then applies the count.
  const auto enter = [&](const QString& text) {
    box->setFocus();
    box->selectAll();
    Type(box, text);
    Press(box, Qt::Key_Return);
  };
  // 5 to 7: the new nodes free, with the coordinates of their rows (0 without).
  w.Grid().SetRowCount(7);
  // Seven rows are the header and six nodes. Node 6 therefore finds 6.5 in its row, while node 7
  // has no row yet and gets 0.
  w.Grid().SetCell(1, 6, "6.5");
  enter("7");
  EXPECT_EQ(job.NodeCount, 7);
  EXPECT_EQ(job.NodeCoords[5][0], 6.5);
  EXPECT_EQ(job.NodeCoords[6][0], 0.0);
  EXPECT_EQ(job.NodeCoords[4][0], 5.0);
  for (int d = 0; d < 6; ++d) {
    EXPECT_EQ(job.NodeSupports[6][static_cast<std::size_t>(d)], FreeMarker);
    EXPECT_EQ(job.NodeSupports[7][static_cast<std::size_t>(d)], FreeMarker);
  }
  // Six loads per node plus one extra element: 43 for seven nodes.
  EXPECT_EQ(job.NodalLoads[0].size(), 6u * 7 + 1);
  // The caption carries the number after the last node, 8 when there are seven.
  EXPECT_EQ(view.link.calls.back(), "Caption " + Text(3150) + "8");
  EXPECT_EQ(w.ComboBox1()->count(), 8);
  enter("1x2");  // the letter never stays: 12
  EXPECT_EQ(job.NodeCount, 12);
  box->setFocus();
  box->clear();
  // The box is marked as edited by hand, so that Return treats the emptied box as input. An empty
  // count gives text 3885 and leaves the job alone.
  box->setModified(true);
  Press(box, Qt::Key_Return);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{3885});
  EXPECT_EQ(job.NodeCount, 12);
  ui.events.clear();
  // A count this large is refused with a text before the job changes: twelve nodes remain and the
  // coordinate array still holds them.
  enter("70000");
  ASSERT_EQ(ui.TextNumbers(), std::vector<int>{9320});
  EXPECT_EQ(job.NodeCount, 12);
  EXPECT_GE(job.NodeCoords.size(), 12u);
  // Spin down stops at 1.
  enter("1");
  Click(&w, "SpinButton1Down");
  EXPECT_EQ(job.NodeCount, 1);
  Click(&w, "SpinButton1Up");
  EXPECT_EQ(job.NodeCount, 2);
  EXPECT_EQ(w.Grid().RowCount(), 3);
}

TEST_F(NodeWindow3DTest, RemoveAndInsertMoveEveryNodeDatum) {
  view.link.open = true;
  NodeCoordinatesWindow3D& w = Open(FiveNodes());
  // Remove node 2 (no beam uses it).
  ui.answers = {Answer::Yes};
  // Nodes 3 to 5 become 2 to 4, so the beams 1-3 and 4-5 turn into 1-2 and 3-4. Every array with
  // node data has to shift along with these numbers.
  w.RemoveNodeAt("2");
  EXPECT_EQ(job.NodeCount, 4);
  EXPECT_EQ(job.BeamNodes[0], (std::array<NodeNumber, 2>{1, 2}));
  EXPECT_EQ(job.BeamNodes[1], (std::array<NodeNumber, 2>{3, 4}));
  // New node n must carry all that old node n + 1 had. Node 2 now has support 0.3, load -13 in the
  // second case, mass 300 and x = 2.
  for (int n = 2; n <= 4; ++n) {
    EXPECT_DOUBLE_EQ(job.NodeSupports[static_cast<std::size_t>(n)][0], (n + 1) * 0.1);
    EXPECT_EQ(job.NodalLoads[1][6 * (n - 1) + 2], -(n + 1) - 10.0);
    EXPECT_EQ(job.NodeMasses[static_cast<std::size_t>(n - 1)][0], (n + 1) * 100.0);
    EXPECT_EQ(job.NodeCoords[static_cast<std::size_t>(n - 1)][0], n);
  }
  EXPECT_EQ(job.NodalLoads[0].size(), 6u * 4 + 1);
  EXPECT_EQ(job.SpringNodes.Nodes[1], 3);  // the spring follows its node
  EXPECT_EQ(w.Grid().RowCount(), 5);
  EXPECT_EQ(w.Count()->Edit()->text(), "  4");
  // A node a beam uses is refused.
  ui.answers = {Answer::Yes};
  ui.events.clear();
  // Node 3 is now the start of the second beam, so the removal stops even with a Yes waiting.
  // Removing it would leave the beam without an end node.
  w.RemoveNodeAt("3");
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{521, 522}));
  EXPECT_EQ(job.NodeCount, 4);
  // Insert at 2: the later nodes move up with everything they carry.
  w.InsertNodeAt("2");
  EXPECT_EQ(job.NodeCount, 5);
  EXPECT_EQ(w.NodeCountAtOpen(), 5);
  EXPECT_EQ(job.BeamNodes[0], (std::array<NodeNumber, 2>{1, 3}));
  EXPECT_EQ(job.BeamNodes[1], (std::array<NodeNumber, 2>{4, 5}));
  // The inserted node starts at the origin with free supports and no load or mass, and takes over
  // nothing from the node that had its number.
  EXPECT_EQ(job.NodeCoords[1], (std::array<double, 3>{}));
  for (int d = 0; d < 6; ++d) EXPECT_EQ(job.NodeSupports[2][static_cast<std::size_t>(d)], FreeMarker);
  EXPECT_EQ(job.NodalLoads[0][6 + 2], 0.0);
  EXPECT_EQ(job.NodeMasses[1][0], 0.0);
  EXPECT_EQ(job.NodeCoords[2][0], 2.0);
  EXPECT_EQ(job.SpringNodes.Nodes[1], 4);
  // After a removal and an insertion every beam still ends on its nodes.
  EXPECT_EQ(job.NodeCoords[job.BeamNodes[0][1] - 1u][0], 2.0);
  EXPECT_EQ(job.NodeCoords[job.BeamNodes[1][0] - 1u][0], 3.0);
  EXPECT_EQ(w.StringGrid1()->highlightRow, 2);
  // Appending at NodeCount + 1; 0 and NodeCount + 2 are refused with 4414.
  w.InsertNodeAt("6");
  EXPECT_EQ(job.NodeCount, 6);
  ui.events.clear();
  w.InsertNodeAt("0");
  // There are six nodes by now, so 7 would still append and 8 is the first number too high.
  w.InsertNodeAt("8");
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4414, 4414}));
  EXPECT_EQ(job.NodeCount, 6);
}

// With eleven nodes, 12 is the number that appends. Its first digit is a valid number too, so
// acting on each keystroke would insert a node at 1 before the 2 is typed.
TEST_F(NodeWindow3DTest, TypedInsertNumberActsOnceOnReturn) {
  Job j = Frame3D({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0},
                   {6, 0, 0}, {7, 0, 0}, {8, 0, 0}, {9, 0, 0}, {10, 0, 0}});
  NodeCoordinatesWindow3D& w = Open(std::move(j));
  QLineEdit* box = w.ComboBox1()->lineEdit();
  box->setFocus();
  box->clear();
  Type(box, "1");
  Type(box, "2");
  EXPECT_EQ(job.NodeCount, 11);
  Press(box, Qt::Key_Return);
  EXPECT_EQ(job.NodeCount, 12);
  EXPECT_EQ(job.NodeCoords[11], (std::array<double, 3>{}));
  // Nodes 1 and 2 have kept their places, which shows that no insertion at 1 took place.
  EXPECT_EQ(job.NodeCoords[0][0], 0.0);
  EXPECT_EQ(job.NodeCoords[1][0], 1.0);
}

// Every row changes the job in another way, and Cancel must bring back the whole job, not just
// coordinates and count. A new kind of edit in the window needs a row here.
TEST_F(NodeWindow3DTest, CancelRestoresTheWholeOpeningAfterEveryKindOfChange) {
  struct Case {
    const char* what;
    std::function<void(NodeCoordinatesWindow3D&)> change;
  };
  const Case cases[] = {
      {"insertion", [](NodeCoordinatesWindow3D& w) { w.InsertNodeAt("2"); }},
      {"removal",
       [this](NodeCoordinatesWindow3D& w) {
         ui.answers = {Answer::Yes};
         w.RemoveNodeAt("2");
       }},
      {"merge",
       [this](NodeCoordinatesWindow3D& w) {
         // Node 2 is put on node 5 directly in the job, so that the check finds a pair to merge.
         job.NodeCoords[1] = job.NodeCoords[4];
         ui.answers = {Answer::Yes};
         w.CheckCoincidentNodes(true);
       }},
      {"paste",
       [this](NodeCoordinatesWindow3D& w) {
         w.NaarExcelClick();
         // The copy fills rows 2 to 6 for the five nodes, so row 7 adds a sixth node at (6, 6, 6).
         link.cells[{7, 1}] = 6.0;
         link.cells[{7, 2}] = 6.0;
         link.cells[{7, 3}] = 6.0;
         link.cells[{7, 4}] = 6.0;
         w.VanExcelClick();
       }},
      {"count 5 to 7",
       [](NodeCoordinatesWindow3D& w) {
         // The box is filled from code here, without key events, so the count has to be applied by
         // a call of its own.
         w.Count()->ShowCount(7, 3);
         w.ApplyNodeCount(true);
       }},
      {"generator",
       [this](NodeCoordinatesWindow3D& w) {
         // The generator reports to its own recorder, which keeps its texts out of the fixture's.
         // It writes straight to the job, hence the grid refresh after it.
         RecordingUserInterface quiet;
         GenerateStepNodes3D(job, {1, 1, 5, 3.0, 1.0}, quiet, false);
         w.RefreshGrid();
       }},
      {"removal and insertion",
       [this](NodeCoordinatesWindow3D& w) {
         // Removing one node and inserting another ends on five nodes again. Comparing only the
         // counts would miss that the job has changed.
         ui.answers = {Answer::Yes};
         w.RemoveNodeAt("2");
         w.InsertNodeAt("1");
       }},
  };
  for (const Case& c : cases) {
    state.Display.CoordinatesEntered = true;
    // The job as it was before the window opened, not as the window sized it.
    const Job opening = FiveNodes();
    NodeCoordinatesWindow3D& w = Open(FiveNodes());
    view.link.open = true;
    view.link.calls.clear();
    c.change(w);
    EXPECT_FALSE(job == opening) << c.what;
    // No must leave the window open with its changes. The Yes that follows then starts from the
    // same changed job.
    ui.answers = {Answer::No};
    w.CancelChanges();
    EXPECT_FALSE(window.isNull()) << c.what;
    ui.answers = {Answer::Yes};
    w.CancelChanges();
    Settle();
    EXPECT_TRUE(job == opening) << c.what;
    EXPECT_TRUE(state.Display.CoordinatesEntered) << c.what;
    EXPECT_TRUE(window.isNull()) << c.what;
    EXPECT_GE(view.link.Count("Close"), 1) << c.what;
    EXPECT_TRUE(host.items.ItemEnabled("Coordinaten"));
    // The paste row leaves a spreadsheet open. It is closed here so that the next row starts
    // without one.
    link.CloseByUser();
  }
}

TEST_F(NodeWindow3DTest, CoincidentNodesAreAskedPairByPairAndMergedOnYes) {
  AppSettings().NumericPlusGraphic = true;
  view.link.open = true;
  // Two pairs: 1 on 3 and 2 on 4.
  Job j = Frame3D({{0, 0, 0}, {6, 0, 0}, {0, 0, 0}, {6, 0, 0}, {3, 3, 3}});
  j.NodeSupports[3] = {0, 0, 0, 0, 0, 0};
  j.NodalLoads[0][6 * 3 + 0] = 7.0;  // node 4
  j.BeamCount = 1;
  SetBeamArrayLengths(j);
  j.BeamNodes[0] = {4, 5};
  NodeCoordinatesWindow3D& w = Open(std::move(j));
  // Each pair gets a question of its own, and a No to the first does not skip the second. The
  // lower node number comes first in the text.
  ui.answers = {Answer::No, Answer::No};
  w.AcceptNodeCoordinates();
  ASSERT_EQ(ui.TextNumbers(), (std::vector<int>{3883, 3883}));
  EXPECT_EQ(ui.events[0].text, Text(3883) + "1" + Text(506) + "3" + Text(3884));
  EXPECT_EQ(ui.events[1].text, Text(3883) + "2" + Text(506) + "4" + Text(3884));
  EXPECT_EQ(ui.events[0].buttons, Buttons::YesNo);
  EXPECT_FALSE(window.isNull());  // coincident nodes keep the window open
  EXPECT_FALSE(state.Display.CoordinatesEntered);
  ui.events.clear();
  view.link.calls.clear();
  // A single Yes is enough for both pairs: after it text 509 follows instead of a second question,
  // and five nodes become three.
  ui.answers = {Answer::Yes};
  EXPECT_TRUE(w.CheckCoincidentNodes(true));
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{3883, 509}));
  EXPECT_EQ(job.NodeCount, 3);
  EXPECT_EQ(job.NodeSupports[1], (std::array<double, 6>{}));  // the duplicate's support
  EXPECT_EQ(job.NodalLoads[0][6 * 1 + 0], 7.0);              // node 4's load on node 2
  // Node 4 merges into node 2, and node 5 moves down two places to 3. The beam 4-5 therefore ends
  // up as 2-3.
  EXPECT_EQ(job.BeamNodes[0], (std::array<NodeNumber, 2>{2, 3}));
  EXPECT_EQ(w.Grid().RowCount(), 4);
  EXPECT_EQ(w.Count()->Edit()->text(), "  3");
  // The changed number of nodes makes the 3D window close and open again, in that order, where a
  // moved node just needs a rescale.
  EXPECT_EQ(view.link.calls, (std::vector<std::string>{"Close", "Open"}));
}

// Merging these two would leave one node, which OK does not accept either. The window therefore
// gives text 508 instead of the merge question.
TEST_F(NodeWindow3DTest, TwoNodesOnOnePlaceGive508AndTheWindowStays) {
  NodeCoordinatesWindow3D& w = Open(Frame3D({{1, 2, 3}, {1, 2, 3}}));
  w.AcceptNodeCoordinates();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{508});
  EXPECT_FALSE(window.isNull());
  // Without the check the same nodes are accepted.
  ui.events.clear();
  w.CheckBox1()->setChecked(false);
  w.AcceptNodeCoordinates();
  Settle();
  EXPECT_TRUE(ui.events.empty());
  EXPECT_TRUE(window.isNull());
}

// Coordinates never confirmed: the window opens with free nodes, and Cancel
// gives back the supports the job had before it opened.
TEST_F(NodeWindow3DTest, CancelGivesBackTheSupportsFreedAtOpening) {
  host.items.SetItemChecked("Coordinaten", false);
  const Job before = FiveNodes();
  NodeCoordinatesWindow3D& w = Open(FiveNodes());
  EXPECT_EQ(job.NodeSupports[2][0], FreeMarker);
  EXPECT_EQ(job.CalcSupports[2][0], FreeMarker);
  ui.answers = {Answer::Yes};
  w.CancelChanges();
  Settle();
  EXPECT_TRUE(window.isNull());
  // Opening had freed both arrays, so Cancel has to restore both. Node 2 gets back its 0.2 in the
  // first direction.
  EXPECT_EQ(job.NodeSupports, before.NodeSupports);
  EXPECT_EQ(job.CalcSupports, before.CalcSupports);
  EXPECT_FALSE(host.items.ItemChecked("Coordinaten"));
}

TEST_F(NodeWindow3DTest, OkAcceptsClampsAndEnablesTheCalculation) {
  host.items.SetItemChecked("Coordinaten", false);
  // These items are switched off first, so that finding them enabled at the end can be put down to
  // OK.
  for (const char* name : {"ToolButton7", "Controleplots1", "plotGeometrie1", "ToolButton5", "BerekeningStarten"})
    host.items.SetItemEnabled(name, false);
  view.link.open = true;
  Job j = Frame3D({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}});
  j.BeamCount = 1;
  SetBeamArrayLengths(j);
  j.BeamNodes[0] = {2, 9};  // from a damaged file
  NodeCoordinatesWindow3D& w = Open(std::move(j));
  w.AcceptNodeCoordinates();
  Settle();
  EXPECT_TRUE(ui.events.empty());
  EXPECT_TRUE(window.isNull());
  // The end node 9 lies beyond the seven nodes and is brought down to 7. The valid start node 2 is
  // left as it was.
  EXPECT_EQ(job.BeamNodes[0], (std::array<NodeNumber, 2>{2, 7}));
  EXPECT_TRUE(state.Display.CoordinatesEntered);
  EXPECT_TRUE(host.items.ItemChecked("Coordinaten"));
  EXPECT_TRUE(host.items.ItemEnabled("Coordinaten"));
  for (const char* name : {"ToolButton7", "Controleplots1", "plotGeometrie1", "ToolButton5", "BerekeningStarten"})
    EXPECT_TRUE(host.items.ItemEnabled(name)) << name;
  EXPECT_FALSE(view.link.open);  // closing closes the 3D window
}

// OK needs at least two nodes and refuses one with text 4381. The close box then skips the
// question it asks when there are two.
TEST_F(NodeWindow3DTest, OneNodeGives4381AndTheCloseBoxThenAsksNothing) {
  NodeCoordinatesWindow3D& w = Open(Frame3D({{0, 0, 0}}));
  w.AcceptNodeCoordinates();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4381});
  EXPECT_FALSE(window.isNull());
  EXPECT_TRUE(host.items.ItemChecked("Coordinaten"));
  ui.events.clear();
  w.close();
  Settle();
  EXPECT_TRUE(ui.events.empty());
  EXPECT_TRUE(window.isNull());
}

// A No must cancel the close and must not be remembered, so the second try asks again.
TEST_F(NodeWindow3DTest, CloseBoxAsksEveryTimeUntilYes) {
  NodeCoordinatesWindow3D& w = Open(Frame3D({{0, 0, 0}, {1, 0, 0}}));
  ui.answers = {Answer::No};
  w.close();
  ui.answers = {Answer::No};
  w.close();
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4430, 4430}));
  EXPECT_FALSE(window.isNull());
  ui.answers = {Answer::Yes};
  w.close();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(nodeCoordinates3D.isNull());
}

TEST_F(NodeWindow3DTest, SpreadsheetCopyLayoutCellByCell) {
  NodeCoordinatesWindow3D& w = Open(Frame3D({{0, 0, 0}, {1.5, 2, 3}}));
  Click(&w, "NaarExcel");
  EXPECT_TRUE(w.VanExcel()->isEnabled());
  EXPECT_EQ(link.sheetNames, std::vector<std::string>{Text(4396)});
  // These are the text numbers of the four column headers: the node number and then the three
  // coordinates. The headers fill row 1, so node n is found in row n + 1.
  const int headers[4] = {1303, 3121, 4387, 4388};
  for (int c = 1; c <= 4; ++c)
    EXPECT_EQ(std::get<std::string>(link.cells[{1, c}]), Text(headers[c - 1]));
  EXPECT_EQ(std::get<double>(link.cells[{3, 1}]), 2.0);  // the node number, a whole number
  EXPECT_EQ(std::get<double>(link.cells[{3, 2}]), 1.5);
  EXPECT_EQ(std::get<double>(link.cells[{3, 4}]), 3.0);
  const auto has = [&](const std::string& call) {
    return std::find(link.calls.begin(), link.calls.end(), call) != link.calls.end();
  };
  for (const char* call :
       {"SetRangeNumberFormat B2 D65535 ###0.000", "FreezePanesAtCell B2",
        "SetRangeColor A1 D1 255,150,150", "SetRangeColor A2 A65535 255,210,210",
        "SetRangeColor B2 D65535 210,255,210", "SetRangeLocked A1 D1 true",
        "SetRangeLocked A2 A65535 true", "SetRangeLocked B2 D65535 false", "ProtectSheet",
        "BorderAroundCell D1 Thin", "BorderAroundCell D3 Hairline"})
    EXPECT_TRUE(has(call)) << call;
  // Two nodes end in row 3, and the cell borders must stop there too.
  EXPECT_FALSE(has("BorderAroundCell A4 Hairline"));
  // A second copy while the sheet is still open is answered with text 4398.
  Click(&w, "NaarExcel");
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4398});
}

TEST_F(NodeWindow3DTest, SpreadsheetPasteCases) {
  NodeCoordinatesWindow3D& w = Open(Frame3D({{0, 0, 0}, {1, 0, 0}}));
  w.VanExcelClick();  // none open
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text, Text(4392) + Text(4393));
  ui.events.clear();
  bool ok = false;
  // A foreign sheet gives the first text alone. Without any sheet open the second text is added to
  // it.
  link.OpenSpreadsheetSheet("Other", 1, ok, false, ui);
  w.VanExcelClick();
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text, Text(4392));
  // The window's own sheet: one row is too few.
  link.CloseByUser();
  ui.events.clear();
  w.NaarExcelClick();
  // Row 3 is emptied, which leaves one node on the sheet. Pasting needs at least two and gives
  // text 4390.
  link.cells.erase({3, 1});
  link.cells.erase({3, 2});
  link.cells.erase({3, 3});
  link.cells.erase({3, 4});
  w.VanExcelClick();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4390});
  // Five rows, one of them holding a text in C5: nothing changes.
  for (int r = 2; r <= 6; ++r)
    for (int c = 1; c <= 4; ++c) link.cells[{r, c}] = static_cast<double>(r * c);
  link.cells[{5, 3}] = std::string("abc");
  const Job before = job;
  ui.events.clear();
  w.VanExcelClick();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4400});
  // All cells must be checked before the first one is written, or the rows above the bad cell
  // would already be in the job.
  EXPECT_TRUE(job == before);
  link.cells[{5, 3}] = 1.25;
  ui.events.clear();
  w.VanExcelClick();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4391});
  EXPECT_EQ(job.NodeCount, 5);
  EXPECT_EQ(job.NodeCoords[3][1], 1.25);
  // Node 5 is read from row 6, where column D holds 6 * 4 = 24.
  EXPECT_EQ(job.NodeCoords[4][2], 24.0);
  for (int n = 3; n <= 5; ++n) EXPECT_EQ(job.NodeSupports[static_cast<std::size_t>(n)][0], FreeMarker);
  EXPECT_EQ(job.NodalLoads[0].size(), 6u * 5 + 1);
  EXPECT_EQ(w.Count()->Edit()->text(), "  5");
  // Column A of that row holds 6, yet the grid shows 5: nodes are numbered by their place on the
  // sheet.
  EXPECT_EQ(w.Grid().Cell(0, 5), "   5");
  // OK asks 4397 while the sheet is open; No keeps the window.
  ui.events.clear();
  ui.answers = {Answer::No};
  w.AcceptNodeCoordinates();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4397});
  EXPECT_FALSE(window.isNull());
}

TEST_F(NodeWindow3DTest, GeneratorWritesRefillsAndClosesItself) {
  view.link.open = true;
  NodeCoordinatesWindow3D& w =
      Open(Frame3D({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}));
  // The button is disabled while the generator is open and enabled again when it closes.
  Click(&w, "BitBtn4");
  ASSERT_FALSE(nodeStepGeneration3D.isNull());
  EXPECT_FALSE(w.BitBtn4()->isEnabled());
  NodeStepGenerationWindow3D& g = *nodeStepGeneration3D;
  EXPECT_EQ(g.windowTitle(), TextQ(1128));
  EXPECT_EQ(g.EndBox()->text(), "  6");
  EXPECT_EQ(g.StartBox()->text(), "   0.000");
  EXPECT_TRUE(g.Direction(0)->isChecked());
  // A failed check writes nothing and keeps the generator.
  g.BeginBox()->setText("7");
  g.EndBox()->setText("8");
  g.GenerateForRange();
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{3166, 3167}));
  EXPECT_FALSE(nodeStepGeneration3D.isNull());
  ui.events.clear();
  g.Direction(2)->setChecked(true);
  g.BeginBox()->setText("3");
  g.EndBox()->setText("6");
  g.StartBox()->setText("2.0");
  g.StepBox()->setText("1.5");
  view.link.calls.clear();
  g.GenerateForRange();
  Settle();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{3168});
  // Nodes 3 to 6 get z values 2.0, 3.5, 5.0 and 6.5: the start plus 1.5 for each further node.
  // Node 6 has the last one, and row 4 of the grid shows 3.500.
  EXPECT_EQ(job.NodeCoords[5][2], 6.5);
  EXPECT_EQ(w.Grid().Cell(3, 4), "     3.500");
  // The range is drawn once when it is complete, not once per node.
  EXPECT_EQ(view.link.Count("Repaint"), 1);
  EXPECT_TRUE(nodeStepGeneration3D.isNull());
  EXPECT_TRUE(w.BitBtn4()->isEnabled());
  // Closing the node window closes an open generator.
  Click(&w, "BitBtn4");
  ASSERT_FALSE(nodeStepGeneration3D.isNull());
  w.CloseForReplacement();
  Settle();
  EXPECT_TRUE(nodeStepGeneration3D.isNull());
}

}  // namespace
}  // namespace quorv::input3d_test::node_coordinates_window_3d_test
