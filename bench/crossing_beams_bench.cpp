// Times the silent crossing search on generated grid frames of about 5,000,
// 20,000 and 80,000 beams with a few dozen crossings and nodes on beams
// (candidate pairs come from a grid over the beams' boxes, so the time grows
// about linearly), and a unit conversion of an 80,000-beam job with 10 cases.
#include <benchmark/benchmark.h>

#include "model/crossing_beams.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/unit_conversion.h"

namespace quorv::crossing_beams_bench {
namespace {

// An n x n lattice of nodes 1 m apart, joined to their right and upper
// neighbours; `extras` cells get both diagonals (a crossing) and `extras`
// short posts stand with their foot on a beam.
Job GridFrame(int n, int extras, int cases = 1) {
  Job job;
  job.BaseCaseCount = cases;
  const int lattice = n * n;
  job.NodeCount = lattice + 2 * extras;
  SetNodeArrayLengths(job);
  auto node = [n](int i, int j) { return NodeNumber(j * n + i + 1); };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) job.NodeCoords[std::size_t(j * n + i)] = {double(i), double(j), 0.0};
  std::vector<std::array<NodeNumber, 2>> beams;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      if (i + 1 < n) beams.push_back({node(i, j), node(i + 1, j)});
      if (j + 1 < n) beams.push_back({node(i, j), node(i, j + 1)});
    }
  for (int e = 0; e < extras; ++e) {
    const int i = (e * 7) % (n - 1), j = (e * 13) % (n - 1);
    beams.push_back({node(i, j), node(i + 1, j + 1)});
    beams.push_back({node(i + 1, j), node(i, j + 1)});
    const std::size_t foot = std::size_t(lattice + 2 * e), top = foot + 1;
    job.NodeCoords[foot] = {i + 0.5, double(j + 1), 0.0};
    job.NodeCoords[top] = {i + 0.5, j + 1.3, 0.0};
    beams.push_back({NodeNumber(foot + 1), NodeNumber(top + 1)});
  }
  job.BeamCount = static_cast<int>(beams.size());
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (std::size_t b = 0; b < beams.size(); ++b) {
    job.BeamNodes[b] = beams[b];
    job.BeamProps.Prismatic[b + 1] = true;
    job.BeamEndStiffness2D[b] = RigidBeamEnds2D();
  }
  return job;
}

void SilentSearch(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Job source = GridFrame(n, 40);
  CrossingSearchHost host;
  for (auto _ : state) {
    state.PauseTiming();
    Job job = source;
    RecordingUserInterface ui;
    ui.answers.assign(100, Answer::No);
    state.ResumeTiming();
    benchmark::DoNotOptimize(CheckCrossingBeams2D(job, ui, host, false, 0));
  }
  state.SetComplexityN(source.BeamCount);
}
BENCHMARK(SilentSearch)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();

void ConvertUnits(benchmark::State& state) {
  Job source = GridFrame(200, 0, 10);
  source.UnitSystem = {true, 4};
  ProgramState program;
  for (auto _ : state) {
    state.PauseTiming();
    Job job = source;
    RecordingUserInterface ui;
    TUnitSystem previous{true, 1};
    state.ResumeTiming();
    ConvertModelUnits(job, program, previous, ui);
    benchmark::DoNotOptimize(job.NodeCoords.data());
  }
}
BENCHMARK(ConvertUnits)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::crossing_beams_bench
