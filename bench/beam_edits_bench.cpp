// Times the beam insertion, deletion and splitting and the search for beams
// on the same two nodes on large generated jobs: 2 beams per node, 10 base
// cases with two loads per beam and case. Insertion and deletion move every
// per-beam datum and renumber every load once, a split is linear in the
// loads of each case, and the search sorts once, so all grow about linearly
// with the beam count.
#include <benchmark/benchmark.h>

#include "input2d/beam_input_rules.h"
#include "model/beam_edits.h"
#include "model/program_state.h"

namespace quorv::beam_edits_bench {
namespace {

// `beams` beams on beams / 2 nodes; the last `duplicates` beams repeat the
// first ones reversed.
Job Frame(int beams, int duplicates = 0) {
  Job job;
  job.NodeCount = beams / 2;
  job.BeamCount = beams;
  job.BaseCaseCount = 10;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (int n = 0; n < job.NodeCount; ++n) job.NodeCoords[n] = {double(n), double(n % 7), 0.0};
  for (int b = 0; b < beams; ++b) {
    const int i = b % (job.NodeCount - 1) + 1;
    const int j = (b < job.NodeCount - 1) ? i + 1 : (i + 2 <= job.NodeCount ? i + 2 : 1);
    job.BeamNodes[b] = {NodeNumber(i), NodeNumber(j)};
  }
  for (int d = 0; d < duplicates; ++d) {
    const auto& first = job.BeamNodes[d];
    job.BeamNodes[beams - 1 - d] = {first[1], first[0]};
  }
  for (int c = 0; c < job.BaseCaseCount; ++c) {
    job.PointLoadCounts[c] = job.DistributedLoadCounts[c] = beams;
    job.PointLoads[c].resize(beams);
    job.DistributedLoads[c].resize(beams + 1);
    for (int b = 0; b < beams; ++b) {
      job.PointLoads[c].Beam[b] = job.DistributedLoads[c].Beam[b] = BeamNumber16(b + 1);
      job.PointLoads[c].Distance[b] = 0.5;
      job.DistributedLoads[c].SizeI[b] = 1.0;
    }
  }
  return job;
}

template <class Op>
void Time(benchmark::State& state, Op op) {
  const int n = static_cast<int>(state.range(0));
  const Job source = Frame(n);
  ProgramState program;
  for (auto _ : state) {
    state.PauseTiming();
    Job job = source;
    state.ResumeTiming();
    benchmark::DoNotOptimize(op(job, program, n));
  }
  state.SetComplexityN(n);
}

void BM_InsertBeamAtOne(benchmark::State& state) {
  Time(state, [](Job& job, ProgramState& p, int n) { return InsertBeam2D(job, p, n + 1, 1); });
}
BENCHMARK(BM_InsertBeamAtOne)->Arg(16384)->Arg(32768)->Arg(65534)->Complexity();

void BM_DeleteBeamOne(benchmark::State& state) {
  Time(state, [](Job& job, ProgramState& p, int n) { return DeleteBeam2D(job, p, n, 1); });
}
BENCHMARK(BM_DeleteBeamOne)->Arg(16384)->Arg(32768)->Arg(65535)->Complexity();

void BM_SplitBeam(benchmark::State& state) {
  Time(state, [](Job& job, ProgramState&, int) { return SplitBeam2D(job, 0, 0.5); });
}
BENCHMARK(BM_SplitBeam)->Arg(16384)->Arg(32768)->Arg(65534)->Complexity();

void BM_SameNodeBeamPairs(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Job job = Frame(n, 100);
  for (auto _ : state) {
    SameNodeBeamPairs pairs(job);
    int found = 0;
    for (std::int32_t i = 0, j = 0; pairs.Next(i, j);) ++found;
    benchmark::DoNotOptimize(found);
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_SameNodeBeamPairs)->Arg(16384)->Arg(32768)->Arg(65535)->Complexity();

}  // namespace
}  // namespace quorv::beam_edits_bench
