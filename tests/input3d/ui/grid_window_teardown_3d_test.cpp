// Every 3D input window that holds grids of its own, closed and deleted
// with its generator open: the grid views go first.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>
#include <vector>

#include "../../grids/ui/grid_teardown_probe.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/grid_window_3d.h"
#include "input2d/ui/input_windows_2d.h"
#include "input2d/ui/node_coordinates_window.h"
#include "input3d/ui/eccentricities_window_3d.h"
#include "input3d/ui/foundation_beams_window_3d.h"
#include "input3d/ui/hinge_codes_window_3d.h"
#include "input3d/ui/input_windows_3d.h"
#include "input3d/ui/masses_window_3d.h"
#include "input3d/ui/node_coordinates_window_3d.h"
#include "input3d/ui/spring_nodes_window_3d.h"
#include "input3d/ui/supports_window_3d.h"
#include "input3d_test_support.h"
#include "jobfile/spreadsheet_link.h"

namespace quorv::input3d_test::grid_window_teardown_3d_test {
namespace {

using grids_test::GridTeardownProbe;

// Five nodes in a row on four beams, one foundation beam.
Job TeardownFrame3D() {
  // The frame is large enough for the spring-node and mass commands, which refuse a single node,
  // and the beams added below satisfy those that need beams.
  Job j = Frame3D({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  j.BeamCount = 4;
  SetBeamArrayLengths(j);
  for (int b = 1; b <= 4; ++b)
    j.BeamNodes[static_cast<std::size_t>(b - 1)] = {static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)};
  j.SpringBeamCount = 1;
  // One foundation beam in slot 0, carried by beam 2, so its window opens with a filled row.
  j.SpringBeams.resize(2);
  j.SpringBeams.Beams[0] = 2;
  j.SpringBeams.Moduli[0] = {0, 10, 20};
  j.SpringBeamsPresent = true;
  return j;
}

// Opens the 3D grid windows one after another and ends each in two ways, by closing and by
// deleting. The probe then checks that the grid views were destroyed before the rest of the
// window.
class GridWindowTeardown3D : public input2d_test::InputWindowTest<GridWindow3D> {
 protected:
  void SetUp() override {
    // The base class prepares the shared state first; the settings below would otherwise be at
    // risk of being overwritten by it.
    InputWindowTest::SetUp();
    AppSettings().NumericPlusGraphic = false;
    host.items.SetItemChecked("Coordinaten", true);
    host.items.SetItemChecked("Liggingstaven", true);
  }

  // Holds functions instead of windows, so that a window is created only when its turn comes and
  // the previous one has ended.
  struct Case {
    const char* name;
    // Opens the window and its generator; returns the window.
    std::function<GridWindow3D*()> open;
    // Its generator, open once `open` ran; empty for a window without one.
    std::function<QWidget*()> generator;
  };

  std::vector<Case> Cases() {
    return {
        {"node coordinates",
         [this] {
           // Built by hand, not through a menu command, so the steps have to be in order: the
           // window is placed, its form created and the grid filled before the generator opens.
           nodeCoordinates3D = new NodeCoordinatesWindow3D(job, state, ui, host, link);
           host.PlaceChildWindow(nodeCoordinates3D);
           nodeCoordinates3D->FormCreate();
           FillCoordinateGrid(job, host);
           nodeCoordinates3D->OpenNodeGeneration();
           return nodeCoordinates3D.data();
         },
         [] { return static_cast<QWidget*>(nodeStepGeneration3D.data()); }},
        {"supports",
         [this] {
           supports3D = new SupportsWindow3D(job, state, ui, host);
           host.PlaceChildWindow(supports3D);
           supports3D->FormCreate();
           return supports3D.data();
         },
         {}},
        {"hinge codes",
         [this] {
           OpenBeamConnections3D(Context());
           // A refused command leaves the pointer null. The check lets the test fail on its own
           // assertion instead of crashing here.
           if (hingeCodes3D) hingeCodes3D->OpenConnectionGeneration();
           return static_cast<GridWindow3D*>(hingeCodes3D.data());
         },
         [] { return static_cast<QWidget*>(hingeCodes3D->Generator()); }},
        {"eccentricities",
         [this] {
           OpenEccentricities3D(Context());
           if (QV2_3D_Exct) QV2_3D_Exct->OpenEccentricityGeneration();
           return static_cast<GridWindow3D*>(QV2_3D_Exct.data());
         },
         [] { return static_cast<QWidget*>(QV2_3D_Exct->Generator()); }},
        {"spring nodes",
         [this] {
           OpenSpringNodes3D(Context());
           if (springNodes3D) springNodes3D->OpenSpringNodeGeneration();
           return static_cast<GridWindow3D*>(springNodes3D.data());
         },
         [] { return static_cast<QWidget*>(springNodes3D->Generator()); }},
        {"foundation beams",
         [this] {
           OpenSpringBeams3D(Context());
           if (foundationBeams3D) foundationBeams3D->OpenSpringBeamGeneration();
           return static_cast<GridWindow3D*>(foundationBeams3D.data());
         },
         [] { return static_cast<QWidget*>(foundationBeams3D->Generator()); }},
        {"masses",
         [this] {
           // This window has no generator, so the function after it is empty.
           OpenConcentratedMasses3D(Context());
           return static_cast<GridWindow3D*>(concentratedMasses3D.data());
         },
         {}},
    };
  }

  InputWindowContext Context() { return InputWindowContext{job, state, ui, host, link, ProgramWallMesher()}; }

  ScopedView3D view;
  MemorySpreadsheetLink link;
};

TEST_F(GridWindowTeardown3D, ClosedOrDeletedWithTheGeneratorOpen) {
  for (bool closeFirst : {true, false}) {
    for (const Case& c : Cases()) {
      SCOPED_TRACE(std::string(c.name) + (closeFirst ? ", closed" : ", deleted"));
      // A new job for each case keeps what one window stored from reaching the next.
      job = TeardownFrame3D();
      QPointer<GridWindow3D> w = c.open();
      ASSERT_FALSE(w.isNull());
      // An empty std::function tests false and gives a null pointer. The generator is fetched
      // after the window is known to exist, since some of these functions go through the window's
      // global pointer.
      QPointer<QWidget> generator = c.generator ? c.generator() : nullptr;
      if (c.generator) {
        ASSERT_FALSE(generator.isNull());
      }
      // The probe has to be attached while the window and its views are alive; afterwards there is
      // nothing left to attach to.
      GridTeardownProbe probe(w);
      grids_test::EndGridWindow(w, closeFirst);
      probe.ExpectViewsWentFirst();
      // A closed window must take its generator along. For a deleted one this is not required, so
      // it is not checked.
      if (closeFirst) {
        EXPECT_TRUE(generator.isNull());  // closing the window closes it
      }
      // Removes a generator that outlived its window, so that it cannot reach the next case. If it
      // is already gone the QPointer gives null and the delete does nothing.
      delete generator.data();
      Settle();
    }
  }
}

}  // namespace
}  // namespace quorv::input3d_test::grid_window_teardown_3d_test
