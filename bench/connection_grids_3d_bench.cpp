// Times the whole-grid stores of the 3D eccentricity and mass windows (each
// runs on every keystroke) and the foundation window's duplicate check, on
// 12 500, 25 000 and 50 000 rows. Each reads every row once, so twice the
// rows should take about twice the time.
#include <benchmark/benchmark.h>

#include "input3d/eccentricities_3d.h"
#include "input3d/foundation_beams_3d.h"
#include "input3d/node_masses_3d.h"
#include "model/job.h"
#include "model/recording_user_interface.h"

namespace quorv::connection_grids_3d_bench {
namespace {

// Builds a chain of count beams in which beam b joins nodes b and b + 1, hence one node more than
// beams: 12500 beams need 12501 nodes. Numbers start at 1 and array indices at 0.
Job Frame(std::int32_t count) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = count + 1;
  job.BeamCount = count;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  for (std::int32_t b = 1; b <= count; ++b) {
    job.BeamNodes[static_cast<std::size_t>(b - 1)] = {static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)};
    // The last value cycles from 0 to 0.006, so beam 7 gets all zeros and beam 8 gets 0.001 again.
    job.BeamEccentricities[static_cast<std::size_t>(b - 1)] = {0, 0, 0, 0, 0, 0.001 * (b % 7)};
    // Nodes 5, 10, 15 and so on get zero mass; the loop does not reach the last node, count + 1.
    job.NodeMasses[static_cast<std::size_t>(b - 1)] = {1.0 * (b % 5), 0, 0, 0};
  }
  return job;
}

void BM_EccentricityAssignment(benchmark::State& state) {
  Job job = Frame(static_cast<std::int32_t>(state.range(0)));
  InputGrid grid(EccentricityGridCols, 3, 1, 2);
  FillEccentricityGrid(grid, job, false);
  // The grid is filled once before the loop, so only the assignment is timed.
  for (auto _ : state) benchmark::DoNotOptimize(AssignEccentricities(grid, job));
  state.SetComplexityN(state.range(0));
}

void BM_MassStore(benchmark::State& state) {
  Job job = Frame(static_cast<std::int32_t>(state.range(0)));
  InputGrid grid(MassGridCols, 4, 1, MassHeaderRows);
  FillMassGrid(grid, job);
  for (auto _ : state) {
    StoreMassGrid(grid, job);
    // Handing over the data pointer keeps the stored masses observable to the optimiser.
    benchmark::DoNotOptimize(job.NodeMasses.data());
  }
  state.SetComplexityN(state.range(0));
}

void BM_FoundationDuplicateCheck(benchmark::State& state) {
  Job job = Frame(static_cast<std::int32_t>(state.range(0)));
  // The count must be set before SizeFoundation, which receives nothing but the job.
  job.SpringBeamCount = job.BeamCount;
  SizeFoundation(job);
  for (std::int32_t p = 0; p < job.SpringBeamCount; ++p) {
    // Each beam number occurs once, so the check meets no duplicate.
    job.SpringBeams.Beams[static_cast<std::size_t>(p)] = p + 1;
    job.SpringBeams.Moduli[static_cast<std::size_t>(p)] = {0, 10, 10};
  }
  InputGrid grid(FoundationGridCols, 3, 1, 2);
  FillFoundationGrid(grid, job);
  for (auto _ : state) {
    // A fresh recorder per pass keeps messages from piling up; its construction is timed too.
    RecordingUserInterface ui;
    benchmark::DoNotOptimize(CheckFoundationRows(grid, job, ui));
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_EccentricityAssignment)->Arg(12500)->Arg(25000)->Arg(50000)->Complexity(benchmark::oN);
BENCHMARK(BM_MassStore)->Arg(12500)->Arg(25000)->Arg(50000)->Complexity(benchmark::oN);
BENCHMARK(BM_FoundationDuplicateCheck)->Arg(12500)->Arg(25000)->Arg(50000)->Complexity(benchmark::oN);

}  // namespace
}  // namespace quorv::connection_grids_3d_bench
