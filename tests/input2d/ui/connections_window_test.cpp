// The beam connections window and its generation window, driven as a user
// would.
#include "input2d/ui/connections_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidgetItem>

#include "support_window_test_support.h"
#include "grids/ui/input_grid_view.h"

namespace quorv::input2d_test::connections_window_test {
namespace {

// Drives the beam connections window and its generation window, and follows each edit from the
// grid to the beam-end stiffnesses and the hinge list. Beam n has row n + 1; columns 2 and 3 hold
// the flexural and axial values at end I, column 5 the flexural one at end J, and columns 1 and 4
// show node numbers. A keystroke updates the job at once, while text set by code waits for OK or
// for another child window to become active. Tests that need a prepared job build the window
// themselves, because Open replaces the whole job.
class ConnectionsWindowTest : public SupportWindowTest<BeamConnectionsWindow2D> {
 protected:
  BeamConnectionsWindow2D& Open(int beams) {
    job = BeamsInARow(beams);
    window = new BeamConnectionsWindow2D(job, state, ui, host);
    beamConnections2D = window;
    window->show();
    return *window;
  }
};

TEST_F(ConnectionsWindowTest, LayoutUnitsAndNodeColumns) {
  job = BeamsInARow(2);
  job.UnitSystem = {false, 4};
  // A flexural stiffness of zero is a hinge: end J of beam 2 appears as H, tagged red, in column 5
  // of row 3.
  job.BeamEndStiffness2D[1].FlexuralJ = 0;
  window = new BeamConnectionsWindow2D(job, state, ui, host);
  window->show();
  InputGrid& g = window->Grid();
  EXPECT_EQ(g.RowCount(), 4);
  EXPECT_EQ(g.Cell(2, 1), "  [cwt.in/rad]");
  EXPECT_EQ(g.Cell(3, 1), "  [cwt/in]");
  EXPECT_EQ(g.Cell(0, 3), "      2");
  EXPECT_EQ(g.Cell(4, 3), "     3");
  EXPECT_EQ(g.Cell(5, 3), "    H");
  EXPECT_EQ(window->Tag(5, 3), ConnectionColour::Red);
  EXPECT_EQ(window->Tag(2, 3), ConnectionColour::Green);
  EXPECT_FALSE(g.TabStop(1));
  EXPECT_FALSE(g.TabStop(4));
  // A click on a node column selects nothing.
  window->StringGrid1()->SetCurrentCell(2, 2);
  window->StringGrid1()->SetCurrentCell(1, 3);
  // The node column refused the selection, so both the column and the row stay at the last
  // accepted cell.
  EXPECT_EQ(window->StringGrid1()->currentColumn(), 2);
  EXPECT_EQ(window->StringGrid1()->currentRow(), 2);
  EXPECT_EQ(*window->StringGrid1()->cellColour(1, 2), QColor(Qt::green));
  EXPECT_TRUE(window->BitBtn3()->isEnabled());
}

TEST_F(ConnectionsWindowTest, HingeTypedGivesZeroAtOnceAndRedOnlyAfterReentry) {
  BeamConnectionsWindow2D& w = Open(2);
  TypeInto(w.StringGrid1(), 2, 2, "h");
  EXPECT_EQ(job.BeamEndStiffness2D[0].FlexuralI, 0.0);
  ASSERT_EQ(job.HingeCount, 1);
  EXPECT_EQ(job.HingeList[0], (THingeEntry{1, 1}));
  QTableWidgetItem* item = w.StringGrid1()->item(2, 2);
  EXPECT_EQ(w.Tag(2, 2), ConnectionColour::Green);
  EXPECT_EQ(item->foreground().color(), QColor(0, 128, 0));
  // Typing changes the stiffness and the hinge list but leaves the old colour; the tag is only
  // worked out again when the grid is refilled.
  w.RefreshGrid();
  EXPECT_EQ(w.Tag(2, 2), ConnectionColour::Red);
  EXPECT_EQ(item->foreground().color(), QColor(Qt::red));
}

TEST_F(ConnectionsWindowTest, UndoRestoresThePreviousTextWithTheEditorFocused) {
  BeamConnectionsWindow2D& w = Open(1);
  QLineEdit* editor = TypeInto(w.StringGrid1(), 3, 2, "5");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(job.BeamEndStiffness2D[0].AxialI, 5.0);
  // The first opening recorded an entry: no editor-seen flag here.
  Press(editor, Qt::Key_Z, "z", Qt::ControlModifier);
  // Undo brings back the whole earlier cell text, padding included, and the job follows: F stands
  // for FreeMarker.
  EXPECT_EQ(w.Grid().Cell(3, 2), "    F");
  EXPECT_EQ(job.BeamEndStiffness2D[0].AxialI, FreeMarker);
  w.RedoButtonClick();
  EXPECT_EQ(w.Grid().Cell(3, 2), "5");
  EXPECT_EQ(job.BeamEndStiffness2D[0].AxialI, 5.0);
}

TEST_F(ConnectionsWindowTest, OkShowsEveryFailureAndStaysOpen) {
  BeamConnectionsWindow2D& w = Open(3);
  // SetCell changes only the text, so these errors are first met when OK checks the grid.
  w.Grid().SetCell(2, 2, "-1");  // negative flexural at I of beam 1
  w.Grid().SetCell(3, 3, "h");   // a hinge letter in an axial cell
  ui.beeps = 0;
  w.AcceptConnections();
  // One message for each faulty cell, in row order, with the beam number between two texts: beam 1
  // for the -1, beam 2 for the letter.
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{2594, 1452}));
  EXPECT_EQ(ui.events[0].text, Text(2594) + "1" + Text(1537));
  EXPECT_EQ(ui.events[1].text, Text(1452) + "2" + Text(1453));
  EXPECT_EQ(ui.beeps, 2);
  EXPECT_FALSE(window.isNull());
  EXPECT_FALSE(w.AskOnClose());
  EXPECT_FALSE(host.items.ItemChecked("Aardstaafaansluitingen1"));

  // "All connections fixed", then OK: no hinges, the support count run.
  job.BeamEndStiffness2D[2].FlexuralJ = 0;
  job.BeamEndStiffness2D[2].PlasticHingeJ = true;
  // Gives node 2 a support for the count to find; FixedNodeCount becoming 1 below proves that OK
  // ran it.
  job.NodeSupports[1] = {0, 0, 0, 0, 0, 0};
  // This also overwrites the two faulty cells from above, which is why the second OK has nothing
  // to report.
  w.FixAllConnections();
  EXPECT_EQ(w.Grid().Cell(6, 4), "    F");
  ui.events.clear();
  w.AcceptConnections();
  Settle();
  EXPECT_TRUE(ui.events.empty());
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(job.HingeCount, 0);
  EXPECT_FALSE(job.BeamEndStiffness2D[2].PlasticHingeJ);
  EXPECT_EQ(job.FixedNodeCount, 1);  // CountSupportDofs2D ran
  EXPECT_TRUE(host.items.ItemChecked("Aardstaafaansluitingen1"));
  EXPECT_TRUE(host.items.ItemEnabled("Aardstaafaansluitingen1"));
}

TEST_F(ConnectionsWindowTest, CancelGivesBackTheRecordsAndTheHingeList) {
  job = BeamsInARow(2);
  job.BeamEndStiffness2D[1] = {0, FreeMarker, FreeMarker, 7, true, false, true, false};
  job.HingeList = {{2, 1}};
  job.HingeCount = 1;
  // Copied before the window exists, so it holds the state that Cancel has to bring back.
  const Job opening = job;
  window = new BeamConnectionsWindow2D(job, state, ui, host);
  window->show();
  TypeInto(window->StringGrid1(), 2, 3, "f");
  EXPECT_FALSE(job.BeamEndStiffness2D[1].PlasticHingeI);
  EXPECT_EQ(job.HingeCount, 0);
  ui.answers = {Answer::Yes};
  window->CancelChanges();
  Settle();
  EXPECT_TRUE(window.isNull());
  // Whole records are compared, which covers the plastic hinge flags as well as the stiffnesses
  // shown in the grid.
  EXPECT_EQ(job.BeamEndStiffness2D, opening.BeamEndStiffness2D);
  EXPECT_EQ(job.HingeList, opening.HingeList);
  EXPECT_EQ(job.HingeCount, 1);
}

TEST_F(ConnectionsWindowTest, DropRunsTheChecksAndKeepsTheNodeCells) {
  BeamConnectionsWindow2D& w = Open(2);
  host.geometryOpen = true;
  w.Grid().SetCell(2, 2, "H");  // beam 1 hinged at node 1, reached only by it
  // Arms a drag from row 2, beam 1; the drop on row 3 copies its connection values to beam 2.
  w.Grid().Drag().Arm(w.Grid(), 2);
  const int repaints = host.repaints;
  w.StringGrid1()->DropAt(3);
  EXPECT_EQ(w.Grid().Cell(2, 3), "H");
  // Node numbers belong to the beam and not to its connection, so the drop leaves them alone.
  EXPECT_EQ(w.Grid().Cell(1, 3), "     2");
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1458});
  EXPECT_EQ(host.repaints, repaints);  // no repaint after an error
}

TEST_F(ConnectionsWindowTest, ActivatingAnotherChildRebuildsTheHingeList) {
  QMdiArea area;
  area.resize(900, 600);
  job = BeamsInARow(2);
  window = new BeamConnectionsWindow2D(job, state, ui, host);
  QMdiSubWindow* frame = area.addSubWindow(window);
  auto* other = area.addSubWindow(new QWidget);
  area.show();
  frame->show();
  other->show();
  // The connections window has to be the active one first, or the later switch to the other child
  // would not deactivate it.
  area.setActiveSubWindow(frame);
  window->Grid().SetCell(5, 3, "H");  // written by code: no keystroke
  EXPECT_EQ(job.HingeCount, 0);
  area.setActiveSubWindow(other);
  EXPECT_EQ(job.HingeCount, 1);
  // Column 5 of row 3 is end J of beam 2, hence the entry {2, 2}.
  EXPECT_EQ(job.HingeList[0], (THingeEntry{2, 2}));
  window->AcceptConnections();
  Settle();
}

TEST_F(ConnectionsWindowTest, GenerationWindow) {
  BeamConnectionsWindow2D& w = Open(10);
  w.OpenConnectionGeneration();
  ASSERT_FALSE(beamConnectionGeneration2D.isNull());
  BeamConnectionGenerationWindow2D* g = beamConnectionGeneration2D;
  EXPECT_FALSE(w.BitBtn3()->isEnabled());
  EXPECT_TRUE(g->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(g->MaskEdit1()->text(), "1-10");
  EXPECT_EQ(g->Label7()->text(), " 10");
  EXPECT_EQ(g->Label3()->text(), TextQ(1232) + "[kN.m]");
  // Type 0 generates flexural stiffnesses and type 1 axial ones; the label and its unit follow the
  // choice.
  g->ChooseGenerationType(1);
  EXPECT_EQ(g->Label3()->text(), TextQ(1234) + "[kN/m]");
  EXPECT_TRUE(g->Label5()->text().isEmpty());

  g->MaskEdit3()->setText("H");
  g->GenerateForRange();
  // A hinge letter has no meaning for an axial stiffness, so this run is refused with a message.
  // The same letter is accepted for type 0 below.
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1238});
  g->ChooseGenerationType(0);
  // Single beams and ranges may be mixed in any order. Beam 7 (index 6) falls in 7-10 and becomes
  // hinged, while beam 5 (index 4) is not listed and keeps FreeMarker.
  g->MaskEdit1()->setText("3,4,7-10,2");
  g->MaskEdit3()->setText("h");
  ui.events.clear();
  g->GenerateForRange();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1239});
  EXPECT_EQ(w.Grid().Cell(2, 4), "    H");  // the grid rebuilt
  EXPECT_EQ(job.BeamEndStiffness2D[6].FlexuralI, 0.0);
  EXPECT_EQ(job.BeamEndStiffness2D[4].FlexuralI, FreeMarker);
  EXPECT_FALSE(beamConnectionGeneration2D.isNull());  // it stays open

  // Activating the window again resets the range to all beams but keeps the chosen type and the
  // typed value.
  g->FormActivate();
  EXPECT_EQ(g->Type(), 0);
  EXPECT_EQ(g->MaskEdit1()->text(), "1-10");
  EXPECT_EQ(g->MaskEdit3()->text(), "h");
  g->close();
  Settle();
  EXPECT_TRUE(beamConnectionGeneration2D.isNull());
  EXPECT_TRUE(w.BitBtn3()->isEnabled());
}

TEST_F(ConnectionsWindowTest, HeadersAreReadableInEveryLanguage) {
  ExpectHeadersFitInEveryLanguage(window, job, state, ui, host);
}

}  // namespace
}  // namespace quorv::input2d_test::connections_window_test
