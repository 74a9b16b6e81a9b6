// Times the band-width renumbering on generated frames. One breadth-first
// pass costs O(nodes + beams), so the time per start node must grow with the
// frame and no faster: doubling the storeys of the 2D frame (same start
// nodes) about doubles it.
#include <benchmark/benchmark.h>

#include "model/node_renumbering.h"
#include "model/recording_user_interface.h"

namespace quorv::node_renumbering_bench {
namespace {

void AddBeam(Job& job, std::int32_t i, std::int32_t j) {
  job.BeamNodes.push_back({static_cast<NodeNumber>(i), static_cast<NodeNumber>(j)});
}

// A building of bx x by bays and `storeys` floors: columns on every grid
// point, beams in both directions on every floor above the ground, nodes
// numbered floor by floor. Its column feet have one connection each.
Job Frame3D(int bx, int by, int storeys) {
  Job job;
  job.FrameMode = FrameMode3D;
  const int nx = bx + 1, ny = by + 1;
  auto node = [&](int i, int j, int k) { return 1 + i + nx * (j + ny * k); };
  job.NodeCount = nx * ny * (storeys + 1);
  for (int k = 0; k < storeys; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) AddBeam(job, node(i, j, k), node(i, j, k + 1));
  for (int k = 1; k <= storeys; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        if (i < bx) AddBeam(job, node(i, j, k), node(i + 1, j, k));
        if (j < by) AddBeam(job, node(i, j, k), node(i, j + 1, k));
      }
  job.BeamCount = static_cast<std::int32_t>(job.BeamNodes.size());
  return job;
}

// A plane frame of `bays` bays and `storeys` storeys.
Job Frame2D(int bays, int storeys) {
  Job job;
  const int nx = bays + 1;
  auto node = [&](int i, int k) { return 1 + i + nx * k; };
  job.NodeCount = nx * (storeys + 1);
  for (int k = 0; k < storeys; ++k)
    for (int i = 0; i < nx; ++i) AddBeam(job, node(i, k), node(i, k + 1));
  for (int k = 1; k <= storeys; ++k)
    for (int i = 0; i < bays; ++i) AddBeam(job, node(i, k), node(i + 1, k));
  job.BeamCount = static_cast<std::int32_t>(job.BeamNodes.size());
  return job;
}

void Run(benchmark::State& state, Job job, int startNodes) {
  RecordingUserInterface ui;
  RenumberingData data;
  for (auto _ : state) {
    OptimiseBandwidth(job, data, false, ui);
    benchmark::DoNotOptimize(data.Order.NodeOrder.data());
  }
  state.counters["nodes"] = job.NodeCount;
  state.counters["beams"] = job.BeamCount;
  state.counters["bandwidth"] = data.Bandwidth;
  state.counters["s_per_start_node"] = benchmark::Counter(
      startNodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// 4851 nodes, 12810 beams, 441 column feet.
void BM_Renumber3DFrame(benchmark::State& state) {
  Run(state, Frame3D(20, 20, 10), 21 * 21);
}
BENCHMARK(BM_Renumber3DFrame)->Unit(benchmark::kMillisecond);

// 100 bays: 101 column feet; 100 storeys give 20100 beams, 200 twice that.
void BM_Renumber2DFrame(benchmark::State& state) {
  Run(state, Frame2D(100, static_cast<int>(state.range(0))), 101);
}
BENCHMARK(BM_Renumber2DFrame)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::node_renumbering_bench
