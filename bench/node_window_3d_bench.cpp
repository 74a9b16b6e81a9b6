// Times the 3D node window's search for nodes on one another, without and
// with the questions (every question answered No, so the whole list of
// pairs is walked), and the merge after a Yes, on 16 000, 32 000 and 64 000
// generated nodes of which one in ten lies on another node. The search runs
// on a cell grid and the merge sorts, so twice the nodes should take about
// twice the time.
#include <benchmark/benchmark.h>

#include "input3d/node_input_3d.h"
#include "jobfile/merge_coincident_nodes.h"
#include "model/recording_user_interface.h"

namespace quorv::node_window_3d_bench {
namespace {

// Nodes on a 40 x 40 lattice per storey; every tenth node is placed on the
// node before it, and a beam joins each node to the next one.
Job Frame(std::int32_t nodes) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = nodes;
  job.BeamCount = nodes - 1;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (std::int32_t n = 1; n <= nodes; ++n) {
    const std::int32_t k = n - 1;
    auto& c = job.NodeCoords[static_cast<std::size_t>(k)];
    if (n % 10 == 0) {
      c = job.NodeCoords[static_cast<std::size_t>(k - 1)];
    } else {
      c = {2.0 * (k % 40), 2.0 * ((k / 40) % 40), 3.0 * (k / 1600)};
    }
    job.NodeSupports[static_cast<std::size_t>(n)].fill(FreeMarker);
    if (n < nodes)
      job.BeamNodes[static_cast<std::size_t>(k)] = {static_cast<NodeNumber>(n),
                                                    static_cast<NodeNumber>(n + 1)};
  }
  return job;
}

void BM_NodeWindowSearch(benchmark::State& state) {
  const Job job = Frame(static_cast<std::int32_t>(state.range(0)));
  const bool ask = state.range(1) != 0;
  for (auto _ : state) {
    RecordingUserInterface ui;  // answers every question No
    bool entered = true;
    benchmark::DoNotOptimize(AskCoincidentNodes3D(job, ask, ui, entered));
    benchmark::DoNotOptimize(entered);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NodeWindowSearch)
    ->ArgsProduct({{16000, 32000, 64000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_NodeWindowMerge(benchmark::State& state) {
  const Job frame = Frame(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    Job job = frame;
    state.ResumeTiming();
    benchmark::DoNotOptimize(MergeCoincidentNodes(job));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NodeWindowMerge)
    ->Arg(16000)
    ->Arg(32000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace quorv::node_window_3d_bench
