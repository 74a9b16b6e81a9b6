// The node and mass windows opened from the real menu beside the real
// geometry window.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>

#include "../../shell/ui/main_window_fixture.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "input2d/ui/concentrated_masses_window.h"
#include "input2d/ui/input_windows_2d.h"
#include "input2d/ui/node_coordinates_window.h"
#include "input_window_test_support.h"

namespace quorv::input2d_test::input_menu_commands_test {
namespace {

class InputMenuTest : public shell_test::MainWindowFixture {
 protected:
  MainWindow& StartWithInputWindows() {
    MainWindow& w = Start();
    InstallGeometryWindow2D(w, job, state, ui, InstallInputWindows2D(w, job, state, ui));
    return w;
  }
  // The mass command belongs to the eigenfrequency calculation.
  void EigenfrequencyMenus() {
    window->SetMenusForCalculationType(false);
    window->SetItemEnabled("Geconcentreerdemassas1", true);
  }
};

TEST_F(InputMenuTest, CoordinatesOpensAFilledNodeWindowBesideTheGeometryWindow) {
  StartWithInputWindows();
  job = shell_test::Cantilever2D();
  state.PlotKind = PlotBeamLoads;
  state.JobSaved = true;
  Trigger("Coordinaten");
  Settle();
  ASSERT_FALSE(nodeCoordinates2D.isNull());
  ASSERT_FALSE(geometry2D.isNull());
  EXPECT_EQ(state.PlotKind, PlotGeometry);
  EXPECT_FALSE(state.JobSaved);
  EXPECT_EQ(nodeCoordinates2D->Grid().RowCount(), 3);
  EXPECT_EQ(nodeCoordinates2D->Grid().Cell(1, 2), "     5.000");
  EXPECT_FALSE(window->MenuAction("Coordinaten")->isEnabled());
  EXPECT_EQ(window->ChildWindowCount(), 2);

  // The geometry window's own item reopens it, filled.
  NodeCoordinatesWindow2D* first = nodeCoordinates2D;
  geometry2D->ClickMenu("CoordinatenKnooppunten1");
  Settle();
  ASSERT_FALSE(nodeCoordinates2D.isNull());
  EXPECT_NE(nodeCoordinates2D.data(), first);
  EXPECT_EQ(nodeCoordinates2D->Grid().Cell(1, 2), "     5.000");
  EXPECT_FALSE(geometry2D.isNull());  // the window whose item it was stays open
}

TEST_F(InputMenuTest, MassesNeedTwoNodesFirst) {
  StartWithInputWindows();
  EigenfrequencyMenus();
  Trigger("Geconcentreerdemassas1");
  Settle();
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4382, 4383}));
  EXPECT_FALSE(nodeCoordinates2D.isNull());
  EXPECT_TRUE(concentratedMasses2D.isNull());
}

TEST_F(InputMenuTest, MassesOpenAndCloseTheOtherWindows) {
  StartWithInputWindows();
  job = shell_test::Cantilever2D();
  AppSettings().NumericPlusGraphic = false;
  Trigger("Coordinaten");
  Settle();
  ASSERT_FALSE(nodeCoordinates2D.isNull());
  nodeCoordinates2D->AcceptNodeCoordinates();  // accepted: closes
  Settle();
  Trigger("Coordinaten");  // open again, to be closed by the mass window
  Settle();
  EigenfrequencyMenus();
  ui.events.clear();
  ui.answers = {Answer::Yes};  // the node window's emergency-close question
  Trigger("Geconcentreerdemassas1");
  Settle();
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{423, 4430}));
  ASSERT_FALSE(concentratedMasses2D.isNull());
  EXPECT_TRUE(nodeCoordinates2D.isNull());
  EXPECT_EQ(window->ChildWindowCount(), 1);
  EXPECT_EQ(concentratedMasses2D->Grid().RowCount(), 4);
}

}  // namespace
}  // namespace quorv::input2d_test::input_menu_commands_test
