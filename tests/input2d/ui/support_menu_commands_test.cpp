// The supports, connections and eccentricities windows opened from the real
// menu beside the real geometry window.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <numbers>

#include "../../shell/ui/main_window_fixture.h"
#include "input_window_test_support.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "input2d/ui/connections_window.h"
#include "input2d/ui/eccentricities_window.h"
#include "input2d/ui/input_windows_2d.h"
#include "input2d/ui/node_coordinates_window.h"
#include "input2d/ui/support_windows_2d.h"
#include "input2d/ui/supports_window.h"
#include "shell/ui/main_window_input_host.h"

namespace quorv::input2d_test::support_menu_commands_test {
namespace {

// Runs the supports, connections and eccentricities commands through a real main window, so that
// one trigger passes the menu, the installed handlers and the geometry window. StartWithWindows
// installs the handlers and enables the items; a test then fills `job`, triggers an item by name
// and calls Settle before it looks at the global window pointers. A command that opens leaves its
// pointer set, and a refused one leaves it null with a text number in `ui`. Answers to questions
// have to be queued in `ui.answers` before the call that asks them.
class SupportMenuTest : public shell_test::MainWindowFixture {
 protected:
  MainWindow& StartWithWindows() {
    MainWindow& w = Start();
    InstallGeometryWindow2D(w, job, state, ui, InstallInputWindows2D(w, job, state, ui));
    InstallSupportWindows2D(w, job, state, ui);
    for (const char* item : {"Opgelegdeverplaatsingen1", "Aardstaafaansluitingen1",
                             "Excentrischeaansluitingen1"})
      w.SetItemEnabled(item, true);
    return w;
  }
};

TEST_F(SupportMenuTest, SupportsOpenBesideTheGeometryWindowWithItsInputButtonsOff) {
  // The job is assigned after the start, so the handlers must read the fixture's `job` when the
  // command runs, not when they are installed.
  MainWindow& w = StartWithWindows();
  job = shell_test::Cantilever2D();
  state.JobSaved = true;
  Trigger("Opgelegdeverplaatsingen1");
  Settle();
  ASSERT_FALSE(supports2D.isNull());
  ASSERT_FALSE(geometry2D.isNull());
  // Opening alone clears the saved mark; no cell has been changed yet.
  EXPECT_FALSE(state.JobSaved);
  // Cells are addressed column first. Two header rows come before the nodes, so row 2 is node 1.
  EXPECT_EQ(supports2D->Grid().Cell(1, 2), " 0.00000");
  for (const char* b : {"SpeedButton8", "SpeedButton9", "SpeedButton6", "SpeedButton14"})
    EXPECT_FALSE(geometry2D->Button(b)->isEnabled()) << b;
  EXPECT_TRUE(geometry2D->Button("SpeedButton7")->isEnabled());
  EXPECT_FALSE(w.MenuAction("Opgelegdeverplaatsingen1")->isEnabled());
  // The mode table holds the disabled state: a mode change keeps it.
  geometry2D->ClickButton("SpeedButton25");
  EXPECT_FALSE(geometry2D->Button("SpeedButton8")->isEnabled());

  // The roll dialog reads the geometry window's picked node and refreshes
  // the supports grid.
  geometry2D->PickedNode = 1;
  MainWindowInputHost host(w, state);
  RollSupportAngleDialog* dialog = OpenRollAngleDialog(job, host);
  // The picked node counts from 0, so 1 is shown as node 2. NodeRollSupport also counts from 0,
  // but NodeRollAngle counts from 1: the same node is [1] in the first and [2] in the second.
  EXPECT_EQ(dialog->Label3()->text(), "2");
  job.NodeRollSupport[1] = true;  // as the roll tool leaves it
  dialog->Edit1()->setText("30");
  dialog->ApplyRollAngle();
  Settle();
  EXPECT_TRUE(rollSupportAngleDialog.isNull());
  EXPECT_NEAR(job.NodeRollAngle[2], std::numbers::pi / 6, 1e-15);
  // The angle is typed and shown in degrees but stored in radians: 30 becomes pi / 6 and reads
  // 30.000 again in row 3, the row of node 2.
  EXPECT_EQ(supports2D->Grid().Cell(3, 3), "  30.000");

  supports2D->AcceptSupports();
  Settle();
  EXPECT_TRUE(supports2D.isNull());
  EXPECT_TRUE(geometry2D.isNull());  // closes with the window
  EXPECT_TRUE(w.MenuAction("Opgelegdeverplaatsingen1")->isChecked());
}

TEST_F(SupportMenuTest, ConnectionsNeedConfirmedBeamPositions) {
  MainWindow& w = StartWithWindows();
  job = shell_test::Cantilever2D();
  state.JobSaved = true;
  Trigger("Aardstaafaansluitingen1");
  Settle();
  EXPECT_TRUE(beamConnections2D.isNull());
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{291});
  EXPECT_EQ(ui.events[0].kind, MessageKind::Error);
  EXPECT_FALSE(state.JobSaved);  // also when refused

  // This check mark is the only thing that differs from the refused attempt, so it alone decides
  // whether the window may open.
  w.SetItemChecked("Liggingstaven", true);
  Trigger("Aardstaafaansluitingen1");
  Settle();
  ASSERT_FALSE(beamConnections2D.isNull());
  ASSERT_FALSE(geometry2D.isNull());
  EXPECT_EQ(beamConnections2D->Grid().Cell(1, 2), "     1");
  for (const char* b : {"SpeedButton8", "SpeedButton9", "SpeedButton6", "SpeedButton7"})
    EXPECT_FALSE(geometry2D->Button(b)->isEnabled()) << b;
  beamConnections2D->AcceptConnections();
  Settle();
  EXPECT_TRUE(beamConnections2D.isNull());
  EXPECT_TRUE(w.MenuAction("Aardstaafaansluitingen1")->isChecked());
}

TEST_F(SupportMenuTest, EccentricitiesNarrowTheSidePanel) {
  MainWindow& w = StartWithWindows();
  job = shell_test::Cantilever2D();
  Trigger("Excentrischeaansluitingen1");
  Settle();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{292});
  EXPECT_TRUE(eccentricities2D.isNull());
  w.SetItemChecked("Liggingstaven", true);
  Trigger("Excentrischeaansluitingen1");
  Settle();
  ASSERT_FALSE(eccentricities2D.isNull());
  ASSERT_FALSE(geometry2D.isNull());
  EXPECT_EQ(geometry2D->Part("DocPanel1")->width(), 135);
  // Cancelling asks first, so the Yes must be waiting before CancelChanges runs.
  ui.answers = {Answer::Yes};
  eccentricities2D->CancelChanges();
  Settle();
  EXPECT_TRUE(eccentricities2D.isNull());
  // The item ends up checked after a cancel as well as after OK.
  EXPECT_TRUE(w.MenuAction("Excentrischeaansluitingen1")->isChecked());
}

TEST_F(SupportMenuTest, GuardsComeFirst) {
  // The job stays as the fixture made it, without nodes from the test, so the command reports 4382
  // and 4383 and opens the node coordinates window instead of the supports window.
  StartWithWindows();
  Trigger("Opgelegdeverplaatsingen1");
  Settle();
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4382, 4383}));
  EXPECT_TRUE(supports2D.isNull());
  EXPECT_FALSE(nodeCoordinates2D.isNull());
}

}  // namespace
}  // namespace quorv::input2d_test::support_menu_commands_test
