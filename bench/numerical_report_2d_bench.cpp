// Times the numerical output file of portal grids of 25 x 12, 50 x 25 and
// 100 x 50 bays (two base cases, two combinations, allowable stresses on
// every beam, elastic check, 10 sections), written into a temporary folder;
// the time per beam must stay flat as the grid grows. Once more with the
// displacements (400 intervals).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>

#include "bench_support.h"
#include "engine2d/calculate_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/load_vectors_2d.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/settings.h"
#include "model/support_dofs_2d.h"
#include "runcontrol/numerical_output.h"
#include "runcontrol/numerical_report_2d.h"

namespace quorv::numerical_report_2d_bench {
namespace {

// Solves a portal grid once, then times only the writing of its numerical output. The constructor
// builds the job, calculates into state.results and sets the display ranges that choose what is
// written; Report keeps the solved grid in a static map and hands job, state and results to
// WriteNumericalOutput. The flag solved turns true only after a calculation that did not fail.
struct SolvedGrid {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  QTemporaryDir folder;
  bool solved = false;

  SolvedGrid(std::int32_t bays, std::int32_t storeys) {
    FrameBuilder2D f(2);
    // This assignment replaces the builder's whole job, so the case count and case arrays are set
    // after it and before case 2 is loaded.
    f.job() = PortalGrid2D(bays, storeys);
    f.job().BaseCaseCount = 2;
    SetCaseArrayLengths(f.job());
    const std::int32_t nodes = f.job().NodeCount;
    // With 25 bays, nodes 1 to 26 get no nodal load here and node 27 is the first that does.
    for (std::int32_t n = bays + 2; n <= nodes; ++n) {
      f.NodalLoad(1, n, 1.0, 0.0, 0.0);
      f.NodalLoad(2, n, 0.0, -2.0, 0.0);
    }
    job = f.Build();
    job.SelfWeight = false;
    job.StressCalculation = true;
    job.ElasticStressCheck = true;
    for (PropertyRow& row : job.BeamProps.PropertyRows) {
      row[PropModulusAbove] = row[PropModulusUnder] = 1e-4;
      row[PropMaxTension] = 235.0;
      row[PropMaxCompression] = -235.0;
    }
    job.CombinationCount = 2;
    SetCombinationArrayLengths(job);
    // At a loaded node combination 1 gives 1.5 x 1.0 = 1.5 and 1.2 x -2.0 = -2.4; combination 2
    // gives 0.9 and -3.0.
    SetCombination(job, 1, {1, 2}, {1.5, 1.2});
    SetCombination(job, 2, {1, 2}, {0.9, 1.5});
    state.LogToProgressWindow = false;
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    // Returning here leaves solved false, which Report turns into a skipped benchmark.
    if (!BuildLoadVectors2D(job, state, ui, false)) return;
    std::string output = folder.filePath("grid.out").toStdString();
    bool failed = false;
    Calculate2D(job, state, ui, output, failed, false);
    solved = !failed;
    JobDisplayState& d = state.Display;
    d.OutputBaseCases = d.OutputCombinations = true;
    d.OutputBaseCaseRange = {1, 2};
    // The Last fields hold the index of the last entry in the range, so two cases give 1.
    d.OutputBaseCaseLast = 1;
    d.OutputCombinationRange = {1, 2};
    d.OutputCombinationLast = 1;
    d.OutputBeamRange.clear();
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) d.OutputBeamRange.push_back(b);
    d.OutputBeamLast = job.BeamCount - 1;
  }
};

void Report(benchmark::State& s, std::int32_t bays, std::int32_t storeys, bool displacements) {
  // The key is the bay count alone, so sizes with equal bays must also have equal storeys.
  static std::map<std::int32_t, std::unique_ptr<SolvedGrid>> grids;
  auto& grid = grids[bays];
  if (!grid) grid = std::make_unique<SolvedGrid>(bays, storeys);
  if (!grid->solved) s.SkipWithError("the grid did not solve");
  ScopedSettings settings;
  AppSettings().RtfOutput = true;
  AppSettings().ScientificFormat = false;
  // Set on every call, because both 100 x 50 runs share one grid and differ only in this switch.
  grid->state.Display.OutputDisplacements = displacements;
  const std::string path = grid->folder.filePath("grid.qvs").toStdString();
  InputEchoEnvironment env;
  double seconds = 0.0;
  for (auto _ : s) {
    const double start = quorv::bench::ThreadSeconds();
    if (!WriteNumericalOutput(grid->job, grid->state, grid->state.results, grid->ui, path, 10,
                              env))
      s.SkipWithError("the report was not written");
    seconds += quorv::bench::ThreadSeconds() - start;
  }
  s.counters["beams"] = grid->job.BeamCount;
  // For example, 0.3 s over 2 passes on 1000 beams gives 150 us per beam.
  s.counters["us_per_beam"] = 1e6 * seconds / static_cast<double>(s.iterations()) /
                              static_cast<double>(grid->job.BeamCount);
  s.counters["peak_RSS_MiB"] = quorv::bench::PeakResidentMiB();
}

BENCHMARK_CAPTURE(Report, grid_25x12, 25, 12, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Report, grid_50x25, 50, 25, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Report, grid_100x50, 100, 50, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Report, grid_100x50_displacements, 100, 50, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace quorv::numerical_report_2d_bench
