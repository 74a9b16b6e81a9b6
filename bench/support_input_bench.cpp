// Times what one keystroke in the supports and connection windows does on
// large generated frames: the whole grid read back (and for the connections
// the hinge list and, on OK, every check), each linear in the nodes or the
// beams.
#include <benchmark/benchmark.h>

#include "grids/input_grid.h"
#include "input2d/connection_input.h"
#include "input2d/support_input.h"
#include "model/support_dofs_2d.h"

namespace quorv::support_input_bench {
namespace {

// n beams in a row, every third end hinged, every fifth node fixed.
Job Row(int n) {
  Job job;
  job.NodeCount = n + 1;
  job.BeamCount = n;
  job.NodeCoords.resize(static_cast<std::size_t>(n + 1));
  for (int b = 1; b <= n; ++b)
    job.BeamNodes.push_back({static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)});
  SizeSupportArrays(job);
  for (int k = 1; k <= n + 1; k += 5) job.NodeSupports[static_cast<std::size_t>(k)] = {0, 0, 0, 0, 0, 0};
  SizeConnectionArrays(job);
  for (int b = 0; b < n; b += 3) job.BeamEndStiffness2D[static_cast<std::size_t>(b)].FlexuralJ = 0;
  return job;
}

void BM_SupportKeystroke(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Job job = Row(n - 1);
  InputGrid grid(4, job.NodeCount + 2, 1, 2);
  for (int k = 1; k <= job.NodeCount; ++k) {
    const auto t = SupportRowTexts(job, k);
    for (int c = 0; c < 3; ++c) grid.SetCell(c + 1, k + 1, t[static_cast<std::size_t>(c)]);
  }
  for (auto _ : state) AssignSupports(job, grid);
  state.SetComplexityN(n);
}
BENCHMARK(BM_SupportKeystroke)->Arg(16384)->Arg(65535)->Complexity();

void BM_ConnectionKeystrokeAndChecks(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Job job = Row(n);
  InputGrid grid(7, n + 2, 1, 2);
  for (int b = 1; b <= n; ++b) {
    const auto t = ConnectionRowTexts(job.BeamEndStiffness2D[static_cast<std::size_t>(b - 1)]);
    const int cols[] = {2, 3, 5, 6};
    for (int c = 0; c < 4; ++c) grid.SetCell(cols[c], b + 1, t[static_cast<std::size_t>(c)]);
  }
  for (auto _ : state) {
    ReadConnections(job, grid);
    ListBeamEndReleases2D(job);
    benchmark::DoNotOptimize(CheckConnections(job));
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_ConnectionKeystrokeAndChecks)->Arg(16384)->Arg(65535)->Complexity();

}  // namespace
}  // namespace quorv::support_input_bench
