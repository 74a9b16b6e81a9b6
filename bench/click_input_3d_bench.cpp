// A click of beam input on a large 3D frame: a split of a beam on the first
// click and a new beam on the second, with the crossing check. Each changes
// the job in place and grows the per-beam arrays by one beam, so a click
// stays well under 100 ms at 65 000 beams.
#include <benchmark/benchmark.h>

#include <string>

#include "engine3d/building_frames_3d.h"
#include "model/crossing_beams.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "render3d/view_state_3d.h"
#include "view3d/click_input_3d.h"

namespace quorv::click_input_3d_bench {
namespace {

struct ClickBench {
  Job job;
  ProgramState state;
  View3DState view;
  RecordingUserInterface ui;
  CrossingSearchHost crossings;
  ClickActions3D actions;
  PerBeamLink3D link;
  CursorHits3D hits;
  InputFlags3D flags;
  LineState3D line;
  Selection3D selection;
  EditHistory3D history;
  std::string caption;
  double value = 0.0;
  ClickControls3D controls;
  std::int32_t nx, ny;

  ClickBench(std::int32_t x, std::int32_t y, std::int32_t z) : job(BuildingFrame3D(x, y, z)), nx(x), ny(y) {
    state.Plot3D.ScreenPoints3D.Resize(static_cast<std::size_t>(job.NodeCount) + 1);
    ResetUndoHistory3D(history, job);
    controls.buttons.Beams = true;
    controls.Width = 1000;
    controls.Height = 800;
    hits.CursorX3D = 300;
    hits.CursorY3D = 300;
  }
  void Click() {
    ClickContext3D context{job, state, view, ui, crossings, actions, link};
    ClickRecords3D records{hits, flags, line, selection, history, caption, value};
    PictureClick3D(controls, context, records);
  }
  // Node (ix, iy) of floor f, numbered floor by floor.
  std::int32_t Node(std::int32_t ix, std::int32_t iy, std::int32_t f) const {
    return f * (nx + 1) * (ny + 1) + iy * (nx + 1) + ix + 1;
  }
};

void SplitOnFirstClick(benchmark::State& s, std::int32_t x, std::int32_t y, std::int32_t z) {
  ClickBench b(x, y, z);
  const std::int32_t beams = b.job.BeamCount;
  std::int32_t k = 0;
  for (auto _ : s) {
    b.line = {};
    b.flags.RubberBandActive3D = false;
    b.hits.BeamUnderCursor3D = true;
    b.hits.SplitPointValid = false;
    b.hits.HitBeamIndex3D = (k++ * 7919) % beams;
    b.hits.HitBeamFraction = 0.5;
    b.Click();
    if (!b.line.FirstPointOfLineSet) s.SkipWithError("no split");
  }
}

// Diagonals of the bays of the first floor, each between two nodes no beam joins.
void NewBeamOnSecondClick(benchmark::State& s, std::int32_t x, std::int32_t y, std::int32_t z) {
  ClickBench b(x, y, z);
  TScreenPoints3D& points = b.state.Plot3D.ScreenPoints3D;
  std::int32_t k = 0, last = 0;
  for (auto _ : s) {
    const std::int32_t ix = k % x, iy = (k / x) % y;
    ++k;
    const std::int32_t from = b.Node(ix, iy, 1), to = b.Node(ix + 1, iy + 1, 1);
    points.X[static_cast<std::size_t>(last)] = points.Y[static_cast<std::size_t>(last)] = 0;
    points.X[static_cast<std::size_t>(to)] = points.Y[static_cast<std::size_t>(to)] = 300;
    last = to;
    b.line.FirstPointOfLineSet = true;
    b.flags.FirstNodeOfLine = from;
    b.flags.RubberBandActive3D = true;
    b.hits.SplitPointValid = false;
    const std::int32_t before = b.job.BeamCount;
    b.Click();
    if (b.job.BeamCount != before + 1) s.SkipWithError("no beam");
  }
}

BENCHMARK_CAPTURE(SplitOnFirstClick, Building20x20x10, 20, 20, 10)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(SplitOnFirstClick, Frame65000Beams, 30, 30, 23)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(NewBeamOnSecondClick, Building20x20x10, 20, 20, 10)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(NewBeamOnSecondClick, Frame65000Beams, 30, 30, 23)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace quorv::click_input_3d_bench
