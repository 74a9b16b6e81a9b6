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
  // The lengths are set after the beams exist, so that the node, beam and load case arrays fit
  // this job before any window reads them.
  Job job = BeamsInARow(4);
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (auto& s : job.NodeSupports) s.fill(FreeMarker);
  return job;
}

// Runs one teardown check over many kinds of window. The fixture is built on the common base
// InputWindow, so a single test can hold any of them. Each Case knows how to open its window and
// how to find the satellites that came with it; the test watches the grids of both while it ends
// the window.
class GridWindowTeardown2D : public SupportWindowTest<InputWindow> {
 protected:
  // Call open before satellites: the second reads global window pointers that are only set once
  // the first has run.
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

  // Builds the table without opening anything. The functions capture the fixture and reach the job
  // through it when they are called, so the test can still replace the job after the table has
  // been made.
  std::vector<Case> Cases() {
    // Hands the window back, so a case can return it or go on with it in the same statement. The
    // cases capture this helper by value, since it is gone once Cases returns.
    const auto show = [this](InputWindow* w) {
      host.PlaceChildWindow(w);
      return w;
    };
    return {
        {"node coordinates",
         [this, show] {
           nodeCoordinates2D =
               new NodeCoordinatesWindow2D(job, state, ui, host, link, ProgramWallMesher());
           // Gets the job and the host but not the window, so the global pointer is assigned
           // before this call.
           FillCoordinateGrid(job, host);
           show(nodeCoordinates2D);
           nodeCoordinates2D->OpenNodeGeneration();
           return nodeCoordinates2D.data();
         },
         [] { return std::vector<QWidget*>{nodeGenerationChoice}; }},
        {"beam positions",
         [this, show] {
           // Set in the state the window is given, before the window is built.
           state.Display.CoordinatesEntered = true;
           beamPositionsWindow = new BeamPositionsWindow(job, state, ui, host, link);
           show(beamPositionsWindow);
           beamPositionsWindow->Open();
           beamPositionsWindow->FillBeamGrid();
           beamPositionsWindow->OpenBeamGeneration();
           beamPositionsWindow->OpenBeamSubdivision();
           return beamPositionsWindow.data();
         },
         [] {
           // Both satellites are open at the same time, so the teardown has to cope with two.
           return std::vector<QWidget*>{beamGeneration, StaafDelen};
         }},
        {"supports",
         [this, show] {
           supports2D = new SupportsWindow2D(job, state, ui, host);
           show(supports2D);
           OpenRollAngleDialog(job, host);
           return supports2D.data();
         },
         [] { return std::vector<QWidget*>{rollSupportAngleDialog}; }, false},
        {"connections",
         [this, show] {
           beamConnections2D = new BeamConnectionsWindow2D(job, state, ui, host);
           show(beamConnections2D)->setFocus();
           beamConnections2D->OpenConnectionGeneration();
           return beamConnections2D.data();
         },
         [] { return std::vector<QWidget*>{beamConnectionGeneration2D}; }},
        {"eccentricities",
         [this, show] {
           eccentricities2D = new EccentricitiesWindow2D(job, state, ui, host);
           show(eccentricities2D);
           eccentricities2D->OpenEccentricityGeneration();
           return eccentricities2D.data();
         },
         [] { return std::vector<QWidget*>{eccentricityGeneration2D}; }},
        {"spring beams",
         [this] {
           OpenSpringBeams(Context());
           // Opened through the program's own function, which may leave the pointer null. The case
           // then returns null and the test stops at its check, without a call on a missing
           // window.
           if (foundationBeams2D) foundationBeams2D->OpenSpringBeamGeneration();
           return static_cast<InputWindow*>(foundationBeams2D.data());
         },
         [] { return std::vector<QWidget*>{foundationBeamGeneration2D}; }},
        {"spring nodes",
         [this] {
           OpenSpringNodes(Context());
           if (springNodes2D) springNodes2D->OpenSpringNodeGeneration();
           return static_cast<InputWindow*>(springNodes2D.data());
         },
         [] { return std::vector<QWidget*>{springNodeGeneration2D}; }},
        {"concentrated masses",
         [this, show] {
           concentratedMasses2D = new ConcentratedMassesWindow2D(job, state, ui, host);
           return show(concentratedMasses2D);
         },
         [] { return std::vector<QWidget*>{}; }},
        {"tyings",
         [this, show] {
           tyingsWindow = new TyingsWindow(job, state, ui, host);
           return show(tyingsWindow);
         },
         [] { return std::vector<QWidget*>{}; }},
        {"nonlinear settings",
         [this, show] {
           nonLinearSettings = new NonLinearSettingsWindow(job, state, ui, host);
           show(nonLinearSettings);
           nonLinearSettings->OpenDeviationGeneration();
           return nonLinearSettings.data();
         },
         [] { return std::vector<QWidget*>{deviationGeneration}; }},
    };
  }

  InputWindowContext Context() { return InputWindowContext{job, state, ui, host, link, ProgramWallMesher()}; }

  MemorySpreadsheetLink link;
};

TEST_F(GridWindowTeardown2D, ClosedOrDeletedWithTheSatellitesOpen) {
  // Each window is ended in both ways, first closed and then deleted outright, as the two take
  // different routes to the destructor.
  for (bool closeFirst : {true, false}) {
    for (const Case& c : Cases()) {
      SCOPED_TRACE(std::string(c.name) + (closeFirst ? ", closed" : ", deleted"));
      // A fresh job for each case, so nothing an earlier window changed carries over.
      job = TeardownFrame();
      // A guarded pointer: it turns null when the window is destroyed, and so do those kept for
      // the satellites.
      QPointer<InputWindow> w = c.open();
      ASSERT_FALSE(w.isNull());
      std::vector<QPointer<QWidget>> satellites;
      // The probes have to be made while the windows are alive. The window's own probe is kept
      // without a condition.
      std::vector<GridTeardownProbe> probes{GridTeardownProbe(w)};
      for (QWidget* s : c.satellites()) {
        ASSERT_NE(s, nullptr);
        satellites.emplace_back(s);
        // A satellite without grids has nothing to watch, so its probe is dropped; the satellite
        // itself stays in the list above.
        if (GridTeardownProbe p(s); p.Watched() > 0) probes.push_back(p);
      }
      grids_test::EndGridWindow(w, closeFirst);
      // Checked after the window has ended, for its own grids and for those of the satellites.
      for (const GridTeardownProbe& p : probes) p.ExpectViewsWentFirst();
      for (const QPointer<QWidget>& s : satellites) {
        // Satellites are only required to be gone after a close. After a plain delete, or for the
        // roll-angle dialog, nothing is demanded and they may still be there.
        if (closeFirst && c.closesSatellites) {
          EXPECT_TRUE(s.isNull());
        }
        // Removes a satellite that survived, so the next case starts without it. For one already
        // gone the pointer is null, and deleting null does nothing.
        delete s.data();
      }
      Settle();
    }
  }
}

}  // namespace
}  // namespace quorv::input2d_test::grid_window_teardown_test
