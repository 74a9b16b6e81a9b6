// Every 2D input window that holds grids of its own, closed and deleted
// with its generator or satellite window open: the grid views go first.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>
#include <vector>

#include "../../grids/ui/grid_teardown_probe.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/input_window.h"
#include "input2d/ui/beam_positions_window.h"
#include "input2d/ui/input_windows_2d.h"
#include "input2d/ui/beam_tool_windows.h"
#include "input2d/ui/concentrated_masses_window.h"
#include "input2d/ui/connections_window.h"
#include "input2d/ui/eccentricities_window.h"
#include "input2d/ui/node_coordinates_window.h"
#include "input2d/ui/node_generation_windows.h"
#include "input2d/ui/nonlinear_settings_window.h"
#include "input2d/ui/spring_beams_window.h"
#include "input2d/ui/spring_nodes_window.h"
#include "input2d/ui/supports_window.h"
#include "input2d/ui/tyings_window.h"
#include "jobfile/spreadsheet_link.h"
#include "support_window_test_support.h"

namespace quorv::input2d_test::grid_window_teardown_test {
namespace {

using grids_test::GridTeardownProbe;

// Five nodes in a row on four beams, every array sized.
Job TeardownFrame() {
  Job job = BeamsInARow(4);
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (auto& s : job.NodeSupports) s.fill(FreeMarker);
  return job;
}

class GridWindowTeardown2D : public SupportWindowTest<InputWindow> {
 protected:
  struct Case {
    const char* name;
    // Opens the window and its satellites; returns the window.
    std::function<InputWindow*()> open;
    // The satellites, open once `open` ran.
    std::function<std::vector<QWidget*>()> satellites;
    // Closing the window closes them (the roll-angle dialog is a window of
    // its own, which only refreshes the supports window while it is open).
    bool closesSatellites = true;
  };

  std::vector<Case> Cases() {
    const auto show = [this](InputWindow* w) {
      host.PlaceChildWindow(w);
      return w;
    };
    return {
        {"node coordinates",
         [this, show] {
           Form1 = new TForm1(job, state, ui, host, link, ProgramWallMesher());
           FillCoordinateGrid(job, host);
           show(Form1);
           Form1->BitBtn4Click();
           return Form1.data();
         },
         [] { return std::vector<QWidget*>{Form3}; }},
        {"beam positions",
         [this, show] {
           state.Display.CoordinatesEntered = true;
           Form2 = new TForm2(job, state, ui, host, link);
           show(Form2);
           Form2->Open();
           Form2->FillBeamGrid();
           Form2->BitBtn4Click();
           Form2->BitBtn6Click();
           return Form2.data();
         },
         [] { return std::vector<QWidget*>{Form6, StaafDelen}; }},
        {"supports",
         [this, show] {
           Form18 = new TForm18(job, state, ui, host);
           show(Form18);
           OpenRollAngleDialog(job, host);
           return Form18.data();
         },
         [] { return std::vector<QWidget*>{Form91}; },
         false},
        {"connections",
         [this, show] {
           Form19 = new TForm19(job, state, ui, host);
           show(Form19)->setFocus();
           Form19->BitBtn3Click();
           return Form19.data();
         },
         [] { return std::vector<QWidget*>{Form20}; }},
        {"eccentricities",
         [this, show] {
           Form21 = new TForm21(job, state, ui, host);
           show(Form21);
           Form21->BitBtn3Click();
           return Form21.data();
         },
         [] { return std::vector<QWidget*>{Form22}; }},
        {"spring beams",
         [this] {
           Verendondersteundestaven1Click(Context());
           if (Form39) Form39->BitBtn4Click();
           return static_cast<InputWindow*>(Form39.data());
         },
         [] { return std::vector<QWidget*>{Form40}; }},
        {"spring nodes",
         [this] {
           Verendondersteundeknopen1Click(Context());
           if (Form70) Form70->BitBtn4Click();
           return static_cast<InputWindow*>(Form70.data());
         },
         [] { return std::vector<QWidget*>{Form118}; }},
        {"concentrated masses",
         [this, show] {
           Form41 = new TForm41(job, state, ui, host);
           return show(Form41);
         },
         [] { return std::vector<QWidget*>{}; }},
        {"tyings",
         [this, show] {
           Form71 = new TForm71(job, state, ui, host);
           return show(Form71);
         },
         [] { return std::vector<QWidget*>{}; }},
        {"nonlinear settings",
         [this, show] {
           Form87 = new TForm87(job, state, ui, host);
           show(Form87);
           Form87->BitBtn3Click();
           return Form87.data();
         },
         [] { return std::vector<QWidget*>{Form88}; }},
    };
  }

  InputWindowContext Context() { return InputWindowContext{job, state, ui, host, link, ProgramWallMesher()}; }

  MemorySpreadsheetLink link;
};

TEST_F(GridWindowTeardown2D, ClosedOrDeletedWithTheSatellitesOpen) {
  for (bool closeFirst : {true, false}) {
    for (const Case& c : Cases()) {
      SCOPED_TRACE(std::string(c.name) + (closeFirst ? ", closed" : ", deleted"));
      job = TeardownFrame();
      QPointer<InputWindow> w = c.open();
      ASSERT_FALSE(w.isNull());
      std::vector<QPointer<QWidget>> satellites;
      std::vector<GridTeardownProbe> probes{GridTeardownProbe(w)};
      for (QWidget* s : c.satellites()) {
        ASSERT_NE(s, nullptr);
        satellites.emplace_back(s);
        if (GridTeardownProbe p(s); p.Watched() > 0) probes.push_back(p);
      }
      grids_test::EndGridWindow(w, closeFirst);
      for (const GridTeardownProbe& p : probes) p.ExpectViewsWentFirst();
      for (const QPointer<QWidget>& s : satellites) {
        if (closeFirst && c.closesSatellites) {
          EXPECT_TRUE(s.isNull());
        }
        delete s.data();
      }
      Settle();
    }
  }
}

}  // namespace
}  // namespace quorv::input2d_test::grid_window_teardown_test
