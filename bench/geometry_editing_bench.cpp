// Times what the geometry window does per pointer move over a portal grid of
// 100 bays and 50 storeys (10,050 beams): the node hover, the beam hit test
// and beam snapping, one pass over nodes and beams each; and the Delete of
// 100 selected beams followed by ten redo steps, each removal or
// reinsertion linear in the frame.
#include <benchmark/benchmark.h>

#include "draw2d/geometry_editing_2d.h"
#include "engine2d/frame_generators.h"
#include "model/job.h"
#include "model/program_state.h"

namespace quorv::geometry_editing_bench {
namespace {

void BM_PointerMove2D(benchmark::State& state) {
  const Job job = PortalGrid2D(100, 50);
  // Node positions as a 1600 x 1000 drawing would show them.
  std::vector<std::array<int, 2>> screen(static_cast<std::size_t>(job.NodeCount) + 1);
  for (int n = 1; n <= job.NodeCount; ++n)
    screen[static_cast<std::size_t>(n)] = {
        static_cast<int>(job.NodeCoords[static_cast<std::size_t>(n - 1)][0] * 2.5),
        static_cast<int>(job.NodeCoords[static_cast<std::size_t>(n - 1)][1] * 5.0)};
  const BeamSnap snap{true, false, true, 0.25};
  int found = 0;
  for (auto _ : state) {
    for (int k = 0; k < 1000; ++k) {
      const double x = 0.6 * k, y = 3.5 * (k % 50) + 0.01;
      found += HoveredNode(screen, job.NodeCount, QPoint(k % 1600, k % 1000), QSize(1600, 1000));
      const BeamHit hit = FindBeamAtPoint2D(job, x, y, 0.1, false);
      if (hit.Found()) found += static_cast<int>(SnappedBeamT(hit.T, hit.Length, snap) * 10);
    }
  }
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PointerMove2D)->Unit(benchmark::kMillisecond);

void BM_DeleteSelectedBeamsAndRedo2D(benchmark::State& state) {
  const Job frame = PortalGrid2D(100, 50);
  std::vector<int> selected;
  for (int k = 0; k < 100; ++k) selected.push_back(1 + 97 * k);
  for (auto _ : state) {
    state.PauseTiming();
    Job job = frame;
    ProgramState program;
    GeometryEditStores2D stores(job.NodeCount, job.BeamCount);
    state.ResumeTiming();
    stores.DeleteBeams(job, program, selected);
    for (int k = 0; k < 10; ++k) stores.RedoBeam(job, program);
    benchmark::DoNotOptimize(job.BeamCount);
  }
}
BENCHMARK(BM_DeleteSelectedBeamsAndRedo2D)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quorv::geometry_editing_bench
