// Mouse moves over the 3D picture in beam input: each move searches the
// recorded node positions once and hit-tests the beams once, so the time
// of a move grows with the frame and no faster (20 000 and 80 000 beams).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "engine3d/building_frames_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "view3d/cursor_picks_3d.h"

namespace quorv::cursor_move_3d_bench {
namespace {

// nx = ny bays and nz storeys giving about `beams` beams.
Job MoveBuilding(int beams) {
  const int n = beams <= 20000 ? 20 : 40;
  const int perStorey = (n + 1) * (n + 1) + 2 * n * (n + 1);
  return BuildingFrame3D(n, n, std::max(1, beams / perStorey));
}

void MovesInBeamInput(benchmark::State& s) {
  Job job = MoveBuilding(static_cast<int>(s.range(0)));
  TData3Dplot plot;
  // The node positions of an oblique view into a 1000 x 800 picture.
  double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
  for (const auto& c : job.NodeCoords)
    for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], c[static_cast<std::size_t>(k)]), hi[k] = std::max(hi[k], c[static_cast<std::size_t>(k)]);
  const auto unit = [&](double v, int k) { return hi[k] > lo[k] ? (v - lo[k]) / (hi[k] - lo[k]) : 0.0; };
  plot.ScreenPoints3D.Resize(6 * static_cast<std::size_t>(job.NodeCount) + 7);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const auto& c = job.NodeCoords[static_cast<std::size_t>(n - 1)];
    plot.ScreenPoints3D.X[static_cast<std::size_t>(n)] =
        static_cast<std::int32_t>(50 + 700 * unit(c[0], 0) + 200 * unit(c[1], 1));
    plot.ScreenPoints3D.Y[static_cast<std::size_t>(n)] =
        static_cast<std::int32_t>(750 - 500 * unit(c[2], 2) - 200 * unit(c[1], 1));
  }
  CursorHits3D hits;
  InputFlags3D flags;
  flags.TwoNodesPresent = true;
  MoveInput3D in;
  in.job = &job;
  in.plot = &plot;
  in.buttons.Beams = true;
  in.WindowPainted = true;
  in.Width = 1000;
  in.Height = 800;
  std::int32_t k = 0;
  for (auto _ : s) {
    for (int m = 0; m < 1000; ++m, ++k) {
      in.X = (k * 37) % 1000;
      in.Y = (k * 53) % 800;
      benchmark::DoNotOptimize(CursorMove3D(in, hits, flags));
    }
  }
  s.SetItemsProcessed(s.iterations() * 1000);
}

BENCHMARK(MovesInBeamInput)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quorv::cursor_move_3d_bench
