// Times the node merge and the node insertion of the node window on large
// generated jobs. The merge sorts once (n log n) and renumbers linearly; an
// insertion at node 1 moves every per-node datum and reference once, so
// both grow about linearly with the node count.
#include <benchmark/benchmark.h>

#include "jobfile/merge_coincident_nodes.h"
#include "model/node_edits.h"

namespace quorv::node_edits_bench {
namespace {

// n nodes on a square lattice 1 m apart (so that the coincidence tolerance,
// a thousandth of the extent, stays well below the spacing), with beams
// between consecutive nodes and `cases` load cases; every `dupEvery`-th node
// (0: none) lies on its predecessor.
Job Line(int n, int cases, int dupEvery) {
  Job job;
  job.NodeCount = n;
  job.BeamCount = n - 1;
  job.BaseCaseCount = cases;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  int side = 1;
  while (side * side < n) ++side;
  int spot = 0;
  for (int k = 0; k < n; ++k) {
    if (!(dupEvery > 0 && k > 0 && k % dupEvery == 0)) ++spot;
    job.NodeCoords[k] = {double(spot % side), double(spot / side), 0.0};
    job.NodeSupports[k + 1].fill(FreeMarker);
  }
  for (int b = 0; b < n - 1; ++b)
    job.BeamNodes[b] = {static_cast<NodeNumber>(b + 1), static_cast<NodeNumber>(b + 2)};
  for (auto& row : job.NodalLoads) row[1] = -1.0;
  return job;
}

void BM_MergeCoincidentNodes(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Job source = Line(n, 1, 200);  // a few hundred coincident pairs at 65535
  for (auto _ : state) {
    state.PauseTiming();
    Job job = source;
    state.ResumeTiming();
    benchmark::DoNotOptimize(MergeCoincidentNodes(job));
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_MergeCoincidentNodes)->Arg(16384)->Arg(32768)->Arg(65535)->Complexity();

void BM_InsertNodeAtOne(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Job source = Line(n, 10, 0);
  for (auto _ : state) {
    state.PauseTiming();
    Job job = source;
    job.NodeCount = n - 1;  // room for the new node
    job.BeamCount = n - 2;
    state.ResumeTiming();
    benchmark::DoNotOptimize(InsertNode(job, 1));
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_InsertNodeAtOne)->Arg(16384)->Arg(32768)->Arg(65535)->Complexity();

}  // namespace
}  // namespace quorv::node_edits_bench
