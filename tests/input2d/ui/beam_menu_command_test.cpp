// The beam positions window opened from the real menu beside the real
// geometry window.
#include <gtest/gtest.h>

#include <QAction>

#include "../../shell/ui/main_window_fixture.h"
#include "input_window_test_support.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "grids/ui/input_window.h"
#include "input2d/ui/beam_positions_window.h"
#include "input2d/ui/input_windows_2d.h"
#include "shell/ui/main_window_input_host.h"

namespace quorv::input2d_test::beam_menu_command_test {
namespace {

// Runs the Liggingstaven command with the real windows installed, once from the menus and once
// through the guard that refuses work without beams. Each test installs the input windows first,
// because the geometry window takes the result of that installation, then enables the menu item
// and loads a cantilever job. Settle has to run before the window pointers are checked, and
// beamPositionsWindow reads null once the window has closed.
class BeamMenuTest : public shell_test::MainWindowFixture {};

TEST_F(BeamMenuTest, BeamConnectionsOpensAFilledWindowBesideTheGeometryWindow) {
  MainWindow& w = Start();
  InstallGeometryWindow2D(w, job, state, ui, InstallInputWindows2D(w, job, state, ui));
  w.SetItemEnabled("Liggingstaven", true);
  job = shell_test::Cantilever2D();
  Trigger("Liggingstaven");
  Settle();
  EXPECT_TRUE(beamPositionsWindow.isNull());
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{289});

  // The first attempt was refused with message 289 although the job has nodes, since this flag was
  // not set. JobSaved is set to true so that its clearing by the opening can be seen.
  state.Display.CoordinatesEntered = true;
  state.JobSaved = true;
  Trigger("Liggingstaven");
  Settle();
  ASSERT_FALSE(beamPositionsWindow.isNull());
  ASSERT_FALSE(geometry2D.isNull());
  EXPECT_FALSE(state.JobSaved);
  EXPECT_EQ(beamPositionsWindow->Grid().Cell(2, 1), "         2");
  EXPECT_FALSE(w.MenuAction("Liggingstaven")->isEnabled());

  // The geometry window's own item makes a new one.
  BeamPositionsWindow* first = beamPositionsWindow;
  geometry2D->ClickMenu("LiggingStaven1");
  Settle();
  ASSERT_FALSE(beamPositionsWindow.isNull());
  EXPECT_NE(beamPositionsWindow.data(), first);
  EXPECT_FALSE(geometry2D.isNull());  // the window whose item it was stays open

  beamPositionsWindow->AcceptBeamPositions();
  Settle();
  EXPECT_TRUE(beamPositionsWindow.isNull());
  EXPECT_TRUE(w.MenuAction("Liggingstaven")->isChecked());
  EXPECT_TRUE(w.MenuAction("Liggingstaven")->isEnabled());
  EXPECT_EQ(job.BeamCountBeforeWalls, 1);
}

TEST_F(BeamMenuTest, OneBeamGuardRunsBeamConnections) {
  MainWindow& w = Start();
  InstallGeometryWindow2D(w, job, state, ui, InstallInputWindows2D(w, job, state, ui));
  w.SetItemEnabled("Liggingstaven", true);
  job = shell_test::Cantilever2D();
  job.BeamCount = 0;
  state.Display.CoordinatesEntered = true;
  MainWindowInputHost host(w, state);
  // The guard gives two messages and opens the beam window, which presets one beam. That beam is
  // why the same call further down no longer refuses.
  EXPECT_TRUE(RefuseWithoutBeams(job, state, host, ui));
  Settle();
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4384, 4385}));
  ASSERT_FALSE(beamPositionsWindow.isNull());
  EXPECT_EQ(job.BeamCount, 1);
  job.BeamCount = 1;
  EXPECT_FALSE(RefuseWithoutBeams(job, state, host, ui));
  beamPositionsWindow->CancelChanges();
  Settle();
}

}  // namespace
}  // namespace quorv::input2d_test::beam_menu_command_test
