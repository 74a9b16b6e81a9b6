// The three shear-wall windows closed and deleted: their grid views go
// before the grids they show.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>

#include "../../grids/ui/grid_teardown_probe.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "../wall_test_support.h"
#include "dynamics/ui/wall_windows.h"
#include "dynamics/wall_mesher.h"

namespace quorv::wall_windows_teardown_test {
namespace {

// The three windows are handled through their common base InputWindow, so one fixture and one test
// body serve them all.
class WallWindowsTeardown : public input2d_test::InputWindowTest<InputWindow> {};

TEST_F(WallWindowsTeardown, ClosedOrDeleted) {
  // These are factories and not finished windows, because each window has to be built after the
  // job has been reset and given its wall.
  const std::function<InputWindow*()> opens[] = {
      [this] { return new TFormSchijfNumeriekInvoer(job, state, ui, host, ProgramWallMesher()); },
      [this] { return new TQV2_SchijvenRandvoorwaarden(job, state, ui, host); },
      [this] { return new TQV2_SchijfEigenschappen(job, state, ui, host); },
  };
  for (bool closeFirst : {true, false}) {
    for (const auto& open : opens) {
      job = Job();
      testing::AddWall(job, {{0, 0}, {4, 0}, {4, 2}, {0, 2}});
      QPointer<InputWindow> w = open();
      w->show();
      SCOPED_TRACE(w->metaObject()->className() + std::string(closeFirst ? ", closed" : ", deleted"));
      // The probe is set up while the window and its grids still exist. The window is then ended
      // in one of the two ways, and the probe is asked about the order afterwards.
      grids_test::GridTeardownProbe probe(w);
      grids_test::EndGridWindow(w, closeFirst);
      probe.ExpectViewsWentFirst();
    }
  }
}

}  // namespace
}  // namespace quorv::wall_windows_teardown_test
